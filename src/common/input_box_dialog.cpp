/*
 * Asks for one line of text in a modal box, with static members carrying the input and the answer.
 * InputBox2 fills them before it builds the box, because the constructor reads them; the button
 * handlers leave the answer in Text1_Aux, which InputBox2 returns once exec ends. The next call
 * overwrites them.
 */
#include "common/input_box_dialog.h"

#include "common/mouse_pointer_widget.h"
#include "common/texts.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

QString Frm_Inputbox2::Message_Aux;
QString Frm_Inputbox2::Title_Aux;
QString Frm_Inputbox2::Default_Aux;
QString Frm_Inputbox2::Text1_Aux;

QString Frm_Inputbox2::InputBox2(const QString &message, const QString &title, const QString &defaultAnswer,
                                 QWidget *parent)
{
    Message_Aux = message;
    Title_Aux = title;
    Default_Aux = defaultAnswer;
    // An override cursor covers all windows of the program, so a busy pointer would otherwise stay
    // over the box.
    setNormalPointer();
    Frm_Inputbox2 box(parent);
    box.exec();
    return Text1_Aux;
}

Frm_Inputbox2::Frm_Inputbox2(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_Inputbox2"));
    setFixedSize(486, 134); // 7290 x 2010 twips

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 10, 360, 76);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(12, 96, 462, 26);
    Text1->installEventFilter(this);

    Pb_Aceptar = new QPushButton(this);
    Pb_Aceptar->setObjectName(QStringLiteral("Pb_Aceptar"));
    Pb_Aceptar->setGeometry(384, 10, 90, 30);
    Pb_Aceptar->setDefault(true);
    Pb_Cancelar = new QPushButton(this);
    Pb_Cancelar->setObjectName(QStringLiteral("Pb_Cancelar"));
    Pb_Cancelar->setGeometry(384, 48, 90, 30);
    // Keeps Cancel from becoming the default button when it gets the focus; Enter in the field
    // presses Accept.
    Pb_Cancelar->setAutoDefault(false);

    Pb_Aceptar->setText(Cargar_Texto(1005));
    Pb_Cancelar->setText(Cargar_Texto(198));
    Label1->setText(Message_Aux);
    setWindowTitle(Title_Aux);
    Text1->setText(Default_Aux.trimmed());

    connect(Pb_Aceptar, &QPushButton::clicked, this, &Frm_Inputbox2::Pb_Aceptar_Click);
    connect(Pb_Cancelar, &QPushButton::clicked, this, &Frm_Inputbox2::Pb_Cancelar_Click);
}

void Frm_Inputbox2::Pb_Aceptar_Click()
{
    Text1_Aux = Text1->text();
    accept();
}

void Frm_Inputbox2::Pb_Cancelar_Click()
{
    Text1->clear();
    Text1_Aux = QString();
    // The base class is named because the override of reject() calls this method; a plain reject()
    // would recurse without end.
    QDialog::reject();
}

void Frm_Inputbox2::reject()
{
    Pb_Cancelar_Click();
}

void Frm_Inputbox2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Text1->setFocus();
    Text1->selectAll();
}

// The zero timer selects the text only after the field has handled the focus event and a mouse
// click that caused it, which would otherwise clear the selection. The event itself is passed on.
bool Frm_Inputbox2::eventFilter(QObject *watched, QEvent *event)
{
    // Whenever the field gets the focus its whole text is selected, so typing replaces it.
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

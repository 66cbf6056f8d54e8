#include "common/about_dialog.h"

#include "common/external_programs.h"
#include "common/failure.h"
#include "common/mouse_pointer_widget.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/window_placement_window.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

frm_acercade::frm_acercade(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frm_acercade"));
    setFixedSize(409, 393); // 6135 x 5895 twips

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(20, 20, 220, 28);
    QFont bold = Label2->font();
    bold.setBold(true);
    bold.setPointSize(12);
    Label2->setFont(bold);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(20, 124, 369, 40);
    Label3->setWordWrap(true);
    bold.setPointSize(Label3->font().pointSize());
    Label3->setFont(bold);
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(10, 170, 389, 4);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(20, 182, 369, 140);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pix1 = new QLabel(this);
    Pix1->setObjectName(QStringLiteral("Pix1"));
    SSCommand1 = new QPushButton(this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setGeometry(269, 336, 120, 34);
    SSCommand1->setDefault(true);
    SSCommand2 = new QPushButton(this);
    SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
    SSCommand2->setGeometry(20, 336, 200, 34);
    SSCommand2->setAutoDefault(false);

    setWindowTitle(Cargar_Texto(1014));
    // The box only closes: the edition's word for close, not for accepting.
    SSCommand1->setText(Cargar_Texto(9658));
    Centrar_Formulario(this);
    Label2->setText(Cargar_Texto(3007));
    Label3->setText(Cargar_Texto(3008));
    Label1->setText(Cargar_Texto(3009));
    SSCommand2->setText(Cargar_Texto(4003));

    const QString logo = ProgramPaths::resolve(QStringLiteral("\\BMP\\Logo_QV_Green.gif"));
    QPixmap picture(logo);
    if (picture.isNull())
        throw Failure(53, QStringLiteral("Vetrisol"), QStringLiteral("File not found: ") + logo);
    Pix1->setPixmap(picture);
    Pix1->setGeometry(3600 / 15, 20, picture.width(), picture.height()); // 3600 twips from the left

    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        setBusyPointer();
        accept();
        setNormalPointer();
    });
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        runGuarded([this] { StartSysInfo(); },
                   [this](const Failure &f) { Prompts::instance().message(f.description(), programTitle, Prompts::Icon::Critical); });
    });
}

void frm_acercade::StartSysInfo()
{
    const QStringList command = ExternalPrograms::systemInfoCommand(ExternalPrograms::findOnPath);
    if (!command.isEmpty() && ExternalPrograms::startDetached(command.first(), command.mid(1)))
        return;
    Prompts::instance().message(Cargar_Texto(4002), programTitle);
}

void frm_acercade::done(int result)
{
    // Whenever the box closes the main window takes input again.
    if (parentWidget())
        parentWidget()->setEnabled(true);
    QDialog::done(result);
}

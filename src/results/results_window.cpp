#include "results/results_window.h"

#include "common/window_embedding_widget.h"
#include "enclosure/drawing_view.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QColor kGreen(0, 149, 48);

QWidget *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("Frm_Principal_NewDesign"))
            return w;
    return nullptr;
}

void setPointSize(QWidget *widget, double points)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}
} // namespace

ResultsFrame::ResultsFrame(const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("ResultsFrame { border: 1px solid #b5c9bb; border-radius: 3px; background: #ffffff; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(4);
    m_caption = new QLabel(this);
    m_caption->setObjectName(name + QStringLiteral("_caption"));
    m_caption->setMinimumHeight(22);
    m_caption->setStyleSheet(QStringLiteral("QLabel { background: #e6f2ea; color: #006b30; padding: 2px 0px; }"));
    layout->addWidget(m_caption);
    m_boxes = new QVBoxLayout;
    m_boxes->setContentsMargins(6, 0, 6, 0);
    m_boxes->setSpacing(4);
    layout->addLayout(m_boxes);
}

QString ResultsFrame::caption() const { return m_caption->text(); }
void ResultsFrame::setCaption(const QString &caption) { m_caption->setText(caption); }
bool ResultsFrame::captionBold() const { return m_caption->font().bold(); }

void ResultsFrame::setCaptionBold(bool bold)
{
    QFont font = m_caption->font();
    font.setBold(bold);
    m_caption->setFont(font);
}

void ResultsFrame::addBox(QWidget *box) { m_boxes->addWidget(box); }

frm_resultados *frm_resultados::instance()
{
    static QPointer<frm_resultados> window;
    if (!window) {
        window = new frm_resultados;
        window->hide();
    }
    return window;
}

frm_resultados::frm_resultados(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm_resultados"));
    resize(1000, 700);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Scroll_Resultados = new QScrollArea(this);
    Scroll_Resultados->setObjectName(QStringLiteral("Scroll_Resultados"));
    Scroll_Resultados->setWidgetResizable(true);
    Scroll_Resultados->setFrameShape(QFrame::NoFrame);
    outer->addWidget(Scroll_Resultados);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Pagina_Resultados"));
    page->setStyleSheet(QStringLiteral("#Pagina_Resultados { background: #f4f6f5; }"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    Scroll_Resultados->setWidget(page);

    const auto addFrame = [&](ResultsFrame *&member, const char *name) {
        member = new ResultsFrame(QString::fromLatin1(name), page);
        m_frames.insert(member->objectName(), member);
        return member;
    };
    const auto multiLine = [&](QPlainTextEdit *&member, const char *name, ResultsFrame *in, int lines) {
        member = new QPlainTextEdit(in);
        member->setObjectName(QString::fromLatin1(name));
        member->setReadOnly(true);
        member->setFrameShape(QFrame::NoFrame);
        member->setLineWrapMode(QPlainTextEdit::NoWrap);
        member->setMinimumHeight(member->fontMetrics().lineSpacing() * (lines + 1) + 16);
        member->setMinimumWidth(0);
        in->addBox(member);
        m_boxes.insert(member->objectName(), member);
    };
    const auto oneLine = [&](QLineEdit *&member, const char *name, QWidget *in) {
        member = new QLineEdit(in);
        member->setObjectName(QString::fromLatin1(name));
        member->setReadOnly(true);
        member->setFrame(false);
        member->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #202020; }"));
        if (auto *f = qobject_cast<ResultsFrame *>(in))
            f->addBox(member);
        m_boxes.insert(member->objectName(), member);
    };

    // The project header: project and enclosure side by side, the climate and supply below.
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    multiLine(fld_projecto2, "fld_projecto2", addFrame(Fld_projecto1, "Fld_projecto1"), 5);
    multiLine(fld_armario2, "fld_armario2", addFrame(Fld_Armario1, "Fld_Armario1"), 6);
    header->addWidget(Fld_projecto1, 1);
    header->addWidget(Fld_Armario1, 1);
    column->addLayout(header);
    multiLine(fld_temperatura2, "fld_temperatura2", addFrame(Fld_Temperatura1, "Fld_Temperatura1"), 8);
    column->addWidget(Fld_Temperatura1);

    // Surface and powers: two rows of two value panels.
    auto *powers = new QGridLayout;
    powers->setSpacing(8);
    oneLine(Text8, "Text8", addFrame(Text7, "Text7"));
    oneLine(Text10, "Text10", addFrame(Text9, "Text9"));
    oneLine(Text12, "Text12", addFrame(Text11, "Text11"));
    oneLine(Text14, "Text14", addFrame(Text13, "Text13"));
    powers->addWidget(Text7, 0, 0);
    powers->addWidget(Text9, 0, 1);
    powers->addWidget(Text11, 1, 0);
    powers->addWidget(Text13, 1, 1);
    column->addLayout(powers);

    addFrame(Fld_Temperatura, "Fld_Temperatura");
    Fld_Temperatura->setCaptionBold(true);
    Fld_Temperatura->hide();
    column->addWidget(Fld_Temperatura);

    // The result fields of the selections.
    multiLine(text2, "text2", addFrame(Text1, "Text1"), 3);
    multiLine(Text3, "Text3", Text1, 3);
    multiLine(Text4, "Text4", Text1, 3);
    multiLine(Text5, "Text5", addFrame(Text4_1, "Text4_1"), 3);
    multiLine(text5_1, "text5_1", Text4_1, 2);
    multiLine(Text6, "Text6", addFrame(Text6_1, "Text6_1"), 3);
    multiLine(Text6x, "Text6x", addFrame(Text6_1x, "Text6_1x"), 3);
    for (ResultsFrame *f : {Text1, Text4_1, Text6_1, Text6_1x})
        column->addWidget(f);
    oneLine(fld_auxiliar1, "fld_auxiliar1", page);
    oneLine(fld_auxiliar2, "fld_auxiliar2", page);
    fld_auxiliar1->hide();
    fld_auxiliar2->hide();

    VDPro1 = new DrawingView(page);
    VDPro1->setObjectName(QStringLiteral("VDPro1"));
    VDPro1->setMinimumHeight(300);
    VDPro1->drawing().setShown(false);
    column->addWidget(VDPro1);
    column->addStretch(1);

    setResultsPanels(this);
}

frm_resultados::~frm_resultados()
{
    if (resultsPanels() == this)
        setResultsPanels(nullptr);
}

void frm_resultados::Form_Resize()
{
    if (m_inResize)
        return;
    m_inResize = true;
    if (QWidget *main = mainWindow()) {
        if (auto *container = main->findChild<QWidget *>(QStringLiteral("Picture_Resultados"))) {
            if (parentWidget() != container)
                dockForm(this, container, true);
            else
                posDockForm(this, container, true);
        }
    }
    m_inResize = false;
}

void frm_resultados::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Form_Resize();
}

ResultsFrame *frm_resultados::frame(const QString &name) const
{
    ResultsFrame *f = m_frames.value(name);
    if (!f)
        unknownResultsControl(name);
    return f;
}

QWidget *frm_resultados::box(const QString &name) const
{
    QWidget *b = m_boxes.value(name);
    if (!b)
        unknownResultsControl(name);
    return b;
}

QWidget *frm_resultados::control(const QString &name) const
{
    if (QWidget *f = m_frames.value(name))
        return f;
    return box(name);
}

QString frm_resultados::caption(const QString &name) const { return frame(name)->caption(); }
void frm_resultados::setCaption(const QString &name, const QString &caption) { frame(name)->setCaption(caption); }
void frm_resultados::setCaptionBold(const QString &name, bool bold) { frame(name)->setCaptionBold(bold); }

QString frm_resultados::text(const QString &name) const
{
    QWidget *b = box(name);
    if (auto *edit = qobject_cast<QLineEdit *>(b))
        return edit->text();
    return static_cast<QPlainTextEdit *>(b)->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void frm_resultados::setText(const QString &name, const QString &text)
{
    QWidget *b = box(name);
    if (auto *edit = qobject_cast<QLineEdit *>(b)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else {
        QString plain = text;
        static_cast<QPlainTextEdit *>(b)->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void frm_resultados::setFontSize(const QString &name, double points) { setPointSize(box(name), points); }

bool frm_resultados::isShown(const QString &name) const { return !control(name)->isHidden(); }
void frm_resultados::setShown(const QString &name, bool shown) { control(name)->setVisible(shown); }

void loadResultsWindowHidden()
{
    frm_resultados::instance()->hide();
}

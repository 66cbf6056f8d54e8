#include "selection/heating/control_chooser_widget.h"

#include "common/error_box.h"
#include "common/program_paths.h"
#include "common/prompts.h"
#include "common/step_errors.h"
#include "common/texts.h"
#include "common/page_parts_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
const int captionNumbers[6] = {8501, 8504, 8511, 8507, 8515, 8523};
// Lists 0, 2, 4 on the first row, 1, 3, 5 on the second.
int gridRow(int list) { return (list % 2) * 2; }
int gridColumn(int list) { return list / 2; }
} // namespace

ControlChooserWidget::ControlChooserWidget(Kind kind, QWidget *parent)
    : QWidget(parent), m_kind(kind)
{
    const QString colour = QStringLiteral("color: rgb(98, 100, 105); font-weight: normal;");
    for (int i = 0; i < 6; ++i) {
        m_labels[i] = new QLabel(Cargar_Texto(captionNumbers[i]), this);
        m_labels[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        m_labels[i]->setWordWrap(kind == Kind::ListBox);
        m_labels[i]->setStyleSheet(colour);
        if (kind == Kind::DropDown) {
            auto *combo = new QComboBox(this);
            connect(combo, &QComboBox::activated, this, [this, i](int index) { choose(i, index); });
            m_lists[i] = combo;
        } else {
            auto *box = new QListWidget(this);
            connect(box, &QListWidget::currentRowChanged, this, [this, i](int row) { choose(i, row); });
            box->setMinimumHeight(80);
            m_lists[i] = box;
        }
        // The lists keep the text colour of enabled lists: the captions' grey is not theirs.
        m_lists[i]->setObjectName(QStringLiteral("Lst_list_%1").arg(i));
    }
    Pix4 = new QLabel(this);
    Pix4->setObjectName(QStringLiteral("Pix4"));
    Pix4->setScaledContents(true);
    Lbl_Referencia = new QLabel(this);
    Lbl_Referencia->setObjectName(QStringLiteral("Lbl_Referencia"));
    Lbl_Referencia->setWordWrap(true);
    Lbl_Referencia->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lbl_Referencia->setStyleSheet(colour);
    Lbl_Referencia->setTextInteractionFlags(Qt::TextSelectableByMouse);

    if (kind == Kind::DropDown) {
        // The heater page's places, in twips inside its control-device frame.
        // A caption ends where its list begins, in a font small enough for that strip, so
        // that no list covers the foot of its caption.
        // The device lists of the third column take its width: their entries are long. Their
        // captions reach to the picture at the frame's right end, as the longest needs.
        struct Place
        {
            int labelLeft, labelTop, labelWidth, listLeft, listTop, listWidth;
        };
        const int pictureLeft = 11790, pictureWidth = 1230;
        const Place places[6] = {{210, 240, 2415, 210, 450, 2685},
                                  {210, 780, 2415, 240, 960, 2685},
                                  {3030, 260, 2415, 3000, 450, 2685},
                                  {2970, 780, 2415, 3000, 960, 2685},
                                  {5730, 260, pictureLeft - 60 - 5730, 5730, 450, 4350},
                                  {5760, 780, pictureLeft - 60 - 5760, 5760, 960, 4320}};
        for (int i = 0; i < 6; ++i) {
            const Place &p = places[i];
            QFont font = m_labels[i]->font();
            font.setPixelSize(11);
            m_labels[i]->setFont(font);
            m_labels[i]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            PageParts::place(m_labels[i], p.labelLeft, p.labelTop, p.labelWidth, p.listTop - p.labelTop);
            // A caption longer than its place takes a smaller font (not below 7.5 pt).
            if (QFontMetrics(font).horizontalAdvance(m_labels[i]->text()) > m_labels[i]->width()) {
                font.setPixelSize(10);
                m_labels[i]->setFont(font);
            }
            PageParts::place(m_lists[i], p.listLeft, p.listTop, p.listWidth, 315);
        }
        PageParts::place(Pix4, pictureLeft, 30, pictureWidth, 1170);
        PageParts::place(Lbl_Referencia, 240, 1290, 10005, 525);
        return;
    }
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(m_labels[i], gridRow(i), gridColumn(i));
        grid->addWidget(m_lists[i], gridRow(i) + 1, gridColumn(i));
    }
    Pix4->setFixedSize(160, 160);
    grid->addWidget(Pix4, 0, 3, 4, 1, Qt::AlignTop);
    grid->addWidget(Lbl_Referencia, 4, 0, 1, 4);
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
}

void ControlChooserWidget::load(ControlChooser::Options options)
{
    QList<ControlRow> rows;
    runGuarded([&] { rows = Cargar_Tabla_Control(Catalogue(Ruta_Base_Datos()), options.idioma); },
               [](const Failure &f) {
                   if (!isToldElsewhere(f))
                       Prompts::instance().message(f.description(), programTitle);
               });
    m_model = ControlChooser(rows, options);
    m_model.listChanged = [this](int list) { showList(list); };
    m_model.pictureMissing = [] {}; // a device without a picture keeps the last one
    m_model.Filtrar_Listas_Control(1);
    for (int i = 0; i < 6; ++i)
        showList(i);
    showPicture();
}

void ControlChooserWidget::choose(int list, int index)
{
    if (index < 0 || index == m_model.selected(list))
        return;
    m_model.choose(list, index);
    for (int i = list; i < 6; ++i)
        showList(i);
    showPicture();
}

void ControlChooserWidget::showList(int index)
{
    // A refill sets the entries and the selection without telling the window back.
    const QSignalBlocker blocker(m_lists[index]);
    if (m_kind == Kind::DropDown) {
        auto *combo = static_cast<QComboBox *>(m_lists[index]);
        combo->clear();
        combo->addItems(m_model.entries(index));
        combo->setCurrentIndex(m_model.selected(index));
        PageParts::fitListToEntries(combo);
    } else {
        auto *box = static_cast<QListWidget *>(m_lists[index]);
        box->clear();
        box->addItems(m_model.entries(index));
        box->setCurrentRow(m_model.selected(index));
        // Wide enough for its longest entry beside a scroll bar: no entry hides behind one.
        const int entries = box->count() > 0 ? box->sizeHintForColumn(0) : 0;
        box->setMinimumWidth(qMax(box->minimumSizeHint().width(),
                                  entries + 2 * box->frameWidth() + box->verticalScrollBar()->sizeHint().width() + 4));
    }
    Lbl_Referencia->setText(m_model.reference());
}

void ControlChooserWidget::showPicture()
{
    if (m_model.picture().isEmpty())
        return;
    const QPixmap picture(ProgramPaths::resolve(QStringLiteral("\\bmp\\") + m_model.picture()));
    if (!picture.isNull())
        Pix4->setPixmap(picture);
}

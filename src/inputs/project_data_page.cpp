/*
 * Builds the controls of the project-data page and places them by absolute coordinates. Three
 * frames are created with an inner panel each, and the controls then go into those panels:
 * installation type and area across the top, the project header on the left, the electrical data
 * on the right. Each created widget is stored in a member, which is how resetForNewProject later
 * fills the lists and sets the starting values. Behaviour is attached at the very end, once all
 * the widgets exist.
 */
#include "inputs/project_data_page.h"

#include "common/page_parts_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace PageParts;

ProjectDataPage::ProjectDataPage(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("C1Elastic1_Principal(1)"));
    // The frames are measured from these two, so a change here moves the whole page. S is 15300 *
    // 6 / 10 = 9180, where the left column gives way to the right one: the left frame ends at 50 +
    // 9030 = 9080 and the right one starts at 9230.
    constexpr int PW = 15300, PH = 9800;
    constexpr int S = PW * 6 / 10;

    // Installation type and area across the top.
    MyFrame_1_1[1] = frame(this, indexed(QStringLiteral("MyFrame_1_1"), 1), 9306, 50, 50, PW - 300, 2000);
    C1Elastic_1_1[1] = panel(MyFrame_1_1[1], indexed(QStringLiteral("C1Elastic_1_1"), 1), 40, 360, PW - 380, 1600);
    // Qt makes radio buttons with the same parent exclude each other, so the type pair and the
    // area pair each need a frame of their own; in one frame, choosing an area would clear the
    // type.
    MyFrame_1_1_1 = frame(C1Elastic_1_1[1], QStringLiteral("MyFrame_1_1_1"), 9307, 0, 0, 5600, 1550);
    Chk_TipoProyecto[0] = option(MyFrame_1_1_1, indexed(QStringLiteral("Chk_TipoProyecto"), 0), 9308, 300, 480, 5100);
    Chk_TipoProyecto[1] = option(MyFrame_1_1_1, indexed(QStringLiteral("Chk_TipoProyecto"), 1), 9310, 300, 930, 5100);
    Lbl_metros_pulgadas = label(C1Elastic_1_1[1], QStringLiteral("Lbl_metros_pulgadas"), 9200, 5900, 450, 3000);
    Lst_metros_pulgadas = list(C1Elastic_1_1[1], QStringLiteral("Lst_metros_pulgadas"), 5900, 800, 3000);
    MyFrame_1_1_2 = frame(C1Elastic_1_1[1], QStringLiteral("MyFrame_1_1_2"), 9312, S + 50, 0, 5550, 1550);
    Chk_AreaInstalacion[0] = option(MyFrame_1_1_2, indexed(QStringLiteral("Chk_AreaInstalacion"), 0), 9313, 300, 480, 5100);
    Chk_AreaInstalacion[1] = option(MyFrame_1_1_2, indexed(QStringLiteral("Chk_AreaInstalacion"), 1), 9315, 300, 930, 5100);
    MyFrame_1_1_2->hide(); // shown by the installation-type choice

    // Project header on the left.
    MyFrame_1_1[0] = frame(this, indexed(QStringLiteral("MyFrame_1_1"), 0), 13, 50, 2100, S - 150, PH - 2250);
    C1Elastic_1_1[0] = panel(MyFrame_1_1[0], indexed(QStringLiteral("C1Elastic_1_1"), 0), 40, 400, S - 230, PH - 2750);
    QWidget *header = C1Elastic_1_1[0];
    const int fieldLeft = 2800, fieldWidth = S - 230 - fieldLeft - 200;
    // Holds the addresses of the members, so that the loop can store the new widgets in the page
    // itself.
    struct Row { QLabel **label; QString labelName; int text; QLineEdit **field; const char *fieldName; };
    const Row rows[] = {
        {&Label1, QStringLiteral("Label1"), 19, &fld_cliente, "fld_cliente"},
        {&Label2[0], indexed(QStringLiteral("Label2"), 0), 20, &fld_responsable, "fld_responsable"},
        {&Label3[2], indexed(QStringLiteral("Label3"), 2), 21, &fld_proyecto, "fld_proyecto"},
        {&Label4, QStringLiteral("Label4"), 22, &fld_lugar, "fld_lugar"},
        {&Label5, QStringLiteral("Label5"), 23, &fld_fecha, "fld_fecha"},
    };
    // The rows start at 100, 750, 1400, 2050 and 2700. The loop leaves y at 3350, which puts the
    // logo button at 3550 and the pictures at 4200, so an added row pushes them down by itself.
    int y = 100;
    for (const Row &row : rows) {
        *row.label = label(header, row.labelName, row.text, 100, y - 85, fieldLeft - 200, 500);
        *row.field = field(header, QString::fromLatin1(row.fieldName), fieldLeft, y, fieldWidth);
        y += 650;
    }
    MyButton_Importar_Logo = button(header, QStringLiteral("MyButton_Importar_Logo"), 9305, fieldLeft, y + 200, fieldWidth, 480);
    // Both pictures take the same rectangle, 2130 by 780, so showing both would stack them.
    picResized = picture(header, QStringLiteral("picResized"), fieldLeft, y + 850, 142 * 15, 52 * 15);
    picOriginal = picture(header, QStringLiteral("picOriginal"), fieldLeft, y + 850, 142 * 15, 52 * 15);
    MyButton_Importar_Logo->hide();
    picResized->hide();
    picOriginal->hide();

    // Electrical data on the right.
    MyFrame_1_1[2] = frame(this, indexed(QStringLiteral("MyFrame_1_1"), 2), 25, S + 50, 2100, PW - 250 - S - 50, PH - 2250);
    C1Elastic_1_1[2] = panel(MyFrame_1_1[2], indexed(QStringLiteral("C1Elastic_1_1"), 2), 40, 400, PW - 250 - S - 130, PH - 2750);
    QWidget *electrical = C1Elastic_1_1[2];
    const int w = PW - 250 - S - 130 - 200;
    Label6[5] = label(electrical, indexed(QStringLiteral("Label6"), 5), 31, 100, 100, w, 500);
    Lst_Tension = list(electrical, QStringLiteral("Lst_Tension"), 100, 650, w);
    Label6[6] = label(electrical, indexed(QStringLiteral("Label6"), 6), 32, 100, 1250, w, 330);
    Lst_Frecuencia = list(electrical, QStringLiteral("Lst_Frecuencia"), 100, 1600, w);
    Label19 = label(electrical, QStringLiteral("Label19"), 380, 100, 2250, w, 330);
    fld_intensidad = field(electrical, QStringLiteral("fld_intensidad"), 100, 2600, w);
    Label6[9] = label(electrical, indexed(QStringLiteral("Label6"), 9), 7051, 100, 3050, w, 500);
    Label6[10] = label(electrical, indexed(QStringLiteral("Label6"), 10), 9110, 100, 3550, w, 500);
    // These two carry the supply values as digits beside the lists and stay out of sight.
    fld_tension = field(electrical, QStringLiteral("fld_tension"), 100, 4200, 1200);
    fld_frecuencia = field(electrical, QStringLiteral("fld_frecuencia"), 1400, 4200, 1200);
    fld_tension->hide();
    fld_frecuencia->hide();

    for (PageFrame *f : MyFrame_1_1)
        f->setCaptionPointSize(12);

    // Runs last because it may need any of the pointers set above. m_host is still null here,
    // since setHost can only be called on the finished page.
    attachBehaviour();
}

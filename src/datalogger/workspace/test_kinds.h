#pragma once
// The five test kinds as data: what each shows, its texts and pictures, and the stacking of
// the limit fields and logger rows.
#include <QString>

#include <map>
#include <vector>

struct KindSetup
{
    int kind = 1;
    int captionText = 0;                // window caption; 0: not set
    QString icon;                       // Image_Icono, under the program folder
    std::map<QString, bool> visible;    // controls whose visibility the kind sets
    bool firstOutsideEntry = false;     // kind 3: a chosen outside logger goes back to "NO"
    bool conclusionUnderOutside = false; // MyFrame3_1_Algo3 top := MyFrame3_2 top
    bool conclusionUnderPower = false;   // MyFrame3_1_Algo3 top := MyFrame3_3 top
    bool tcInLeftColumn = false;        // Fld_Tc, Lbl_Tc to the left of Fld_Tmax, Lbl_Tmax
    bool fanOptionSelected = false;     // Chk_Ventilador_Climatizador (0)
    int guidanceText = 0;               // Lbl_Armario
    QString picture;                    // Image_Armario, under the program folder
    QString pictureTag;                 // Image_Armario's tag
    int commentsCaptionText = 0;        // MyFrame_Comentarios; 0: empty
};

// The set-up of a kind (1 to 5; others as 1) in dialog mode or embedded.
KindSetup kindSetup(int kind, bool dialog);

// Tops (twips) of the limit fields stacked from the panel's top, and the panel and frame heights.
struct LimitStack
{
    std::map<QString, double> tops;
    double panelHeight = 0;
    double frameHeight = 0;
};
// heights: the heights of Lbl_Tid, Fld_Tid, Lbl_Tmax, Fld_Tmax, Lbl_Tp, Fld_Tp, Lbl_Tc, Fld_Tc.
LimitStack stackLimits(int kind, const std::map<QString, double> &heights);

// Tops of the logger rows: the names of the controls and their top.
std::map<QString, double> loggerRowTops(int kind);

// The picture the guidance dialog shows for the set-up picture of a kind.
QString setupInfoPicture(int kind, const QString &imageTag);
inline const QString limitsInfoPicture = QStringLiteral("Tabla_Algo3.jpg");

// The recommendation icon of a language index.
QString recommendationIcon(int idioma);

// The project-data page's share of the new-project reset.
#include "inputs/project_data_page.h"

#include "common/choice_controls_widget.h"
#include "common/failure.h"
#include "common/page_parts_widget.h"
#include "common/picture_format.h"
#include "common/texts.h"
#include "common/version_helpers.h"
#include "project/company_logo.h"
#include "project/new_project_defaults.h"
#include "project/project_pages_host.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Carries out one step per call and leaves the order to the caller, yet the order matters:
// LengthUnits has to fill its list before LengthUnitOfEdition selects in it, and ProjectTypeOff
// after InstallationArea would clear the type chosen there.
void ProjectDataPage::resetForNewProject(NewProjectStep step)
{
    using S = NewProjectStep;
    switch (step) {
    case S::ClearProjectFields:
        // The date is left out because the ProjectDate step gives it today's text.
        for (QLineEdit *box : {fld_cliente, fld_responsable, fld_proyecto, fld_lugar})
            box->clear();
        break;
    case S::ProjectDate:
        fld_fecha->setText(NewProject::todayText());
        break;
    case S::LengthUnits:
        Lbl_metros_pulgadas->setText(Texts::require(9200));
        fillList(Lst_metros_pulgadas, NewProject::lengthUnitEntries());
        break;
    case S::ProjectTypeOff:
        // In Qt a plain setChecked(false) does not switch off the checked button of an exclusive
        // pair, so both go through the helper to end with no type chosen.
        setOptionChecked(Chk_TipoProyecto[0], false);
        setOptionChecked(Chk_TipoProyecto[1], false);
        break;
    case S::InstallationArea:
        setOptionChecked(Chk_AreaInstalacion[0], true);
        setOptionChecked(Chk_AreaInstalacion[1], false);
        MyFrame_1_1_2->hide();
        // Here only the first type is on offer: it is checked and the other button hidden, so the
        // user has nothing to choose.
        if (Es_Version_6_0() != 0) {
            setOptionChecked(Chk_TipoProyecto[0], true);
            Chk_TipoProyecto[1]->hide();
        }
        break;
    case S::Voltages:
        fillList(Lst_Tension, NewProject::voltageEntries());
        // The selection follows the filling, as an index means nothing in an empty list.
        Lst_Tension->setCurrentIndex(NewProject::VoltageIndex);
        break;
    case S::SupplyFields:
        // Starting values as digits; the Frequencies step overwrites the "50" with the text for
        // Idioma, so it has to come later.
        fld_tension->setText(QStringLiteral("230"));
        fld_frecuencia->setText(QStringLiteral("50"));
        break;
    case S::Frequencies:
        fillList(Lst_Frecuencia, NewProject::frequencyEntries());
        // Index and text both come from Idioma, which keeps the visible list and the hidden field
        // in agreement.
        Lst_Frecuencia->setCurrentIndex(NewProject::frequencyIndex(Idioma));
        fld_frecuencia->setText(NewProject::frequencyText(Idioma));
        break;
    case S::Current:
        fld_intensidad->setText(QStringLiteral("200"));
        break;
    case S::CompanyLogo: {
        const QString logo = logoFileToRead();
        // A missing file is normal and just hides the logo. A file that exists but cannot be
        // decoded throws before the label is touched, so the previous picture and visibility
        // remain.
        if (QFileInfo(logo).isFile()) {
            const QImage picture = readPictureByContent(logo);
            if (picture.isNull())
                throw Failure(481, QStringLiteral("Vetrisol"), QStringLiteral("Invalid picture: ") + logo);
            picResized->setPixmap(QPixmap::fromImage(picture));
            picResized->resize(LogoWidth, LogoHeight);
            picResized->show();
        } else {
            picResized->hide();
        }
        // White shows through wherever the logo is transparent.
        picResized->setStyleSheet(QStringLiteral("background: white;"));
        break;
    }
    case S::FrameCaptions:
        for (PageFrame *frame : MyFrame_1_1) {
            frame->setCaptionPointSize(12);
            frame->update();
        }
        break;
    case S::HideLogo:
        // Undoes the show() of the CompanyLogo step when it runs after it.
        picResized->hide();
        MyButton_Importar_Logo->hide();
        break;
    case S::LengthUnitOfEdition:
        Lst_metros_pulgadas->setCurrentIndex(NewProject::lengthUnitIndex(Idioma));
        break;
    default:
        break;
    }
}

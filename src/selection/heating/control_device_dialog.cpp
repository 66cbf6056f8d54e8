/*
 * Runs the control-device chooser as a modal dialog in which choices take effect at once. The
 * device texts are globals that the chooser model writes as its cascade ends, so accepting needs
 * no code of its own. Cancelling works by restoring the copies that the constructor took before it
 * loaded the chooser.
 */
#include "selection/heating/control_device_dialog.h"

#include "common/texts.h"
#include "selection/heating/control_chooser_widget.h"
#include "selection/heating/control_devices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Frm_DipositivoControl::Frm_DipositivoControl(bool fansTicked, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_device(Dispositivo_Control), m_device2(Dispositivo_Control_2)
{
    setObjectName(QStringLiteral("Frm_DipositivoControl"));
    setModal(true);
    setWindowTitle(Cargar_Texto(8500));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    auto *layout = new QVBoxLayout(this);
    chooser = new ControlChooserWidget(ControlChooserWidget::Kind::ListBox, this);
    layout->addWidget(chooser);
    auto *buttons = new QHBoxLayout;
    Pb_Aceptar = new QPushButton(Cargar_Texto(1005), this);
    Pb_Aceptar->setObjectName(QStringLiteral("Pb_Aceptar"));
    Pb_Aceptar->setDefault(true);
    Pb_Cancelar = new QPushButton(Cargar_Texto(198), this);
    Pb_Cancelar->setObjectName(QStringLiteral("Pb_Cancelar"));
    for (QPushButton *button : {Pb_Aceptar, Pb_Cancelar})
        button->setMinimumWidth(qMax(100, button->fontMetrics().horizontalAdvance(button->text()) + 24));
    buttons->addStretch();
    buttons->addWidget(Pb_Aceptar);
    buttons->addWidget(Pb_Cancelar);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(Pb_Aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Pb_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(752, 391); // 11280 x 5865 twips

    // Loading already runs the cascade down to the device texts. The copies for Cancel must
    // therefore be taken earlier, in the initialiser list, or Cancel would restore this
    // preselection.
    chooser->load({Idioma, false, 0});
    // With fewer than two entries there is no entry 1, and the load's own selection stays.
    if (fansTicked && chooser->model().entries(3).size() >= 2)
        chooser->choose(3, 1);
}

void Frm_DipositivoControl::reject()
{
    // Escape arrives here too, because QDialog turns it into reject().
    Dispositivo_Control = m_device;
    Dispositivo_Control_2 = m_device2;
    QDialog::reject();
}

void showControlDeviceDialog(bool fansTicked, QWidget *owner)
{
    Frm_DipositivoControl dialog(fansTicked, owner);
    dialog.exec();
}

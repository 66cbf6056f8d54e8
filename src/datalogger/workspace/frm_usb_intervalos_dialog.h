#pragma once
// Frm_USB_Intervalos: the recording intervals of the chosen loggers, one to pick per logger.
#include "datalogger/import/logger_choice.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

class Frm_USB_Intervalos : public QDialog
{
    Q_OBJECT
public:
    Frm_USB_Intervalos(VentanaLoggers &ventana, AnalisisUSB &state, QWidget *parent = nullptr);
    std::array<QTableWidget *, 2> Lst_Intervalos{};
    std::array<QLabel *, 2> Lbl_Intervalos{};
    QPushButton *Pb_Aceptar = nullptr;
    QPushButton *Pb_Cancelar = nullptr;

private:
    void refresh();
    VentanaLoggers &m_ventana;
    AnalisisUSB &m_state;
    IntervalChooser m_chooser;
};

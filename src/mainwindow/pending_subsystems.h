#pragma once
// Calls into work that is not built yet. Each function is the one place its caller reaches
// that work; its body stays empty until the work named beside it lands.


class TemperaturePage;
// Ambient inputs: the leave checks of the outside values (fld_te_max, fld_te_min, fld_Humedad,
// Fld_Radiacion, fld_h), run after the weather-station window has written them; they bring the
// twins in step. Until they land nothing is checked and the twins keep their texts.
void checkOutsideValues(TemperaturePage *page);

// Thermal balance: the page checks and the preparation of the page entered (calculation
// run, docking of the results window, the report viewer or the data-logger workspace).
// Until it lands every move is accepted as it is.
void Validar_Pagina_y_Cambiar(int leftTab, int enteredTab);

// Report viewer: shows its data-logger page (its tab 7).
void selectDataloggerReportPage();

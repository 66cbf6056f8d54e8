#pragma once
// Warns at start-up when the display is below 800 pixels across or 256 colours.
class QWidget;

void Comprobar_Configuracion_Pantalla(QWidget *parent = nullptr);

#pragma once
// The six lists of the control-device chooser on a window: drop-down lists on the heater page,
// list boxes in the dialog. The cascade itself is the ControlChooser model.
#include "selection/heating/control_chooser.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QListWidget;

class ControlChooserWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { DropDown, ListBox };
    ControlChooserWidget(Kind kind, QWidget *parent = nullptr);

    // Cargar_Tabla_Control then Filtrar_Listas_Control(1): the table read once; a table that cannot
    // be read gives one error box and empty lists.
    void load(ControlChooser::Options options);
    // The user's choice of entry `index` in list `list`.
    void choose(int list, int index);

    ControlChooser &model() { return m_model; }
    QWidget *list(int index) const { return m_lists.at(index); }
    QLabel *Label1(int index) const { return m_labels.at(index); }
    QLabel *Pix4 = nullptr;
    QLabel *Lbl_Referencia = nullptr;

private:
    void showList(int index);
    void showPicture();

    Kind m_kind;
    ControlChooser m_model;
    std::array<QWidget *, 6> m_lists{};
    std::array<QLabel *, 6> m_labels{};
};

/*
 * Describes the captions, tool tips, list items and small state changes of the main window as
 * constant tables, one group of controls per table. Accessor functions hand a table to applyTable,
 * which walks its rows in order, resolves each row's text and passes both to a callback that acts
 * on the control. No widget is touched here, and controls are known by name only. Row order
 * matters where a list is cleared, filled and then selected, and some tables copy captions that
 * the solution families table sets.
 */
#include "mainwindow/main_captions.h"

#include "common/step_errors.h"
#include "common/texts.h"

namespace MainCaptions {
namespace {
// These helpers fill Entry by position: control, action, text number, direct flag, a number, and a
// second name. Changing the field order in Entry would silently change the meaning of the rows.
constexpr Entry cap(const char *control, int text) { return {control, Set::Caption, text}; }
// The direct variants set the flag that makes entryText call Texts::require instead of
// Cargar_Texto.
constexpr Entry capDirect(const char *control, int text) { return {control, Set::Caption, text, true}; }
constexpr Entry tip(const char *control, int text) { return {control, Set::Tip, text}; }
constexpr Entry tipDirect(const char *control, int text) { return {control, Set::Tip, text, true}; }
// Text -1 means the row has no text; the number field carries the font size, 12.
constexpr Entry size12(const char *control) { return {control, Set::FontSize, -1, false, 12}; }
// Here the number field is the column, counted from 1: column 1 gets text 9922, which the page's
// constructor gives to its first header.
constexpr Entry header(const char *control, int column, int text) { return {control, Set::Header, text, false, column}; }
// A tool is found by two names: the tool goes in the control field and its band in the second
// name.
constexpr Entry toolCap(const char *band, const char *tool, int text) { return {tool, Set::ToolCaption, text, false, 0, band}; }
constexpr Entry toolTip(const char *band, const char *tool, int text) { return {tool, Set::ToolTip, text, false, 0, band}; }
// The second name is the control to copy from. entryText gives an empty string for such a row, so
// the callback has to fetch the caption itself.
constexpr Entry copied(const char *control, const char *from) { return {control, Set::CaptionFrom, -1, false, 0, from}; }
// For actions that need nothing but the control; the remaining fields keep Entry's defaults.
constexpr Entry act(const char *control, Set set) { return {control, set}; }

// Number 0 is a real text, since only negative numbers mean none. The tips with -1 therefore pass
// an empty string, while the help items without a tip row leave their tips untouched.
constexpr Entry menuBarTable[] = {
    toolCap("mnuMain", "mnuFile", 0), toolTip("mnuMain", "mnuFile", -1),
    toolCap("mnuMain", "mnuHelp", 3004), toolTip("mnuMain", "mnuHelp", -1),
    toolCap("mnuFile", "menu_nuevo", 1), toolTip("mnuFile", "menu_nuevo", -1),
    toolCap("mnuFile", "menu_abrir", 2), toolTip("mnuFile", "menu_abrir", -1),
    toolCap("mnuFile", "menu_guardar", 3), toolTip("mnuFile", "menu_guardar", -1),
    toolCap("mnuFile", "menu_guardar_como", 4), toolTip("mnuFile", "menu_guardar_como", -1),
    toolCap("mnuFile", "miFPrint", 5), toolTip("mnuFile", "miFPrint", -1),
    toolCap("mnuFile", "menu_salir", 6), toolTip("mnuFile", "menu_salir", -1),
    toolCap("mnuHelp", "menu_indice", 3004),
    toolCap("mnuHelp", "menu_buscar", 3005),
    toolCap("mnuHelp", "menu_web", 9011),
    toolCap("mnuHelp", "menu_web2", 9013),
    toolCap("mnuHelp", "menu_acercade", 3006),
    toolCap("mnuHelp", "menu_catalogo", 9150),
    toolCap("mnuHelp", "menu_catalogo2", 9151),
    toolCap("mnuHelp", "menu_catalogo3", 9152),
    toolCap("mnuHelp", "menu_catalogo4", 9153),
    toolCap("mnuHelp", "menu_catalogo5", 9154),
    toolCap("mnuHelp", "menu_catalogo6", 9155),
    toolCap("mnuHelp", "menu_catalogo7", 9156),
    toolCap("mnuHelp", "menu_catalogo8", 9157),
    toolCap("StatusBar", "status", 12), toolTip("StatusBar", "status", -1),
};

// Tips 9011 and 9013 are also the captions of menu_web and menu_web2, so changing either text
// changes both places.
constexpr Entry toolbarTable[] = {
    toolTip("tbStandard", "tInternet", 9011), toolTip("tbStandard", "tInternetUpdate", 9013),
    toolTip("tbStandard", "tExit", 130), toolTip("tbStandard", "tNew", 134),
    toolTip("tbStandard", "tOpen", 133), toolTip("tbStandard", "tSave", 132),
    toolTip("tbStandard", "tHelp", 233),
};

constexpr Entry tabsTable[] = {
    cap("Pb_Tab_Principal(0)", 13), cap("Pb_Tab_Principal(1)", 14), cap("Pb_Tab_Principal(2)", 15),
    cap("Pb_Tab_Principal(3)", 16), cap("Pb_Tab_Principal(4)", 9017), cap("Pb_Tab_Principal(5)", 18),
    cap("Pb_Tab_Principal(6)", 9820),
};

// Besides setting texts, this table selects the first option of both radio pairs, so applying it
// again would discard the user's choice.
constexpr Entry projectDataTable[] = {
    cap("MyFrame_1_1(0)", 13), size12("MyFrame_1_1(0)"),
    cap("Label1", 19), cap("Label2(0)", 20), cap("Label3(2)", 21), cap("Label4", 22), cap("Label5", 23),
    cap("MyButton_Importar_Logo", 9305),
    cap("MyFrame_1_1(1)", 9306), size12("MyFrame_1_1(1)"),
    cap("MyFrame_1_1_1", 9307),
    cap("Chk_TipoProyecto(0)", 9308), act("Chk_TipoProyecto(0)", Set::Select), tip("Chk_TipoProyecto(0)", 9309),
    cap("Chk_TipoProyecto(1)", 9310), tip("Chk_TipoProyecto(1)", 9311),
    cap("MyFrame_1_1_2", 9312),
    cap("Chk_AreaInstalacion(0)", 9313), tip("Chk_AreaInstalacion(0)", 9314), act("Chk_AreaInstalacion(0)", Set::Select),
    cap("Chk_AreaInstalacion(1)", 9315), tip("Chk_AreaInstalacion(1)", 9316),
    cap("MyFrame_1_1(2)", 25), size12("MyFrame_1_1(2)"),
    cap("Label6(5)", 31), cap("Label6(6)", 32), cap("Label6(9)", 7051), cap("Label19", 380), cap("Label6(10)", 9110),
};

// MyFrame1 and MyFrame5 share text 9925 because they take turns in the same place. Frames with -1
// get an empty caption.
constexpr Entry enclosureTable[] = {
    cap("Label12(2)", 9611), cap("MyFrame1_b", 9611), cap("MyFrame_Armarios", 381),
    cap("MyFrame1", 9925), cap("MyFrame5", 9925), cap("MyFrame_Armarios2", -1), cap("MyFrame3", 9917),
    cap("MyFrame6", -1), cap("MyFrame6b", -1), cap("Pb_Anadir", 9920), cap("Pb_Eliminar", 9921),
    header("fpSpread_Armarios", 1, 9922), header("fpSpread_Armarios", 2, 9923), header("fpSpread_Armarios", 3, 9924),
};

// Pb_USB(0) belongs here and Pb_USB(1) to the power table; both use text 9683.
constexpr Entry temperatureTable[] = {
    cap("MyFrame3_1", 9941), cap("MyFrame3_2", 9942), cap("MyFrame3_3", 9680), cap("Pb_Internet", 9681),
    cap("Lbl_Internet", 9682), cap("Pb_USB(0)", 9683), cap("MyFrame3_3b", 10017),
    cap("Lbl_USB(0)", 10208), cap("Lbl_USB(1)", 10209), cap("Lbl_USB(2)", 10210), cap("Lbl_USB(3)", 10211),
};

// The two temperature labels and the tips of their fields use the same numbers, 3453 and 3454, so
// label and tip stay in step.
constexpr Entry powerTable[] = {
    cap("Pb_USB(1)", 9683), cap("MyFrame4_4_1", 10215),
    capDirect("Lbl_Pot_Temp(0)", 3453), capDirect("Lbl_Pot_Temp(1)", 3454),
    tipDirect("Fld_ti", 3453), tipDirect("Fld_te", 3454),
    capDirect("Lbl_Pot_Temp(2)", 3409), capDirect("Lbl_simultaneidad", 423),
};

constexpr Entry temperatureScaleTable[] = {
    cap("Label6(8)", 6830), cap("MyFrame3_0", 6830), tip("Lst_Tipo_Temperatura", 6830),
    cap("Label6(1)", 26), cap("Label6(0)", 27), cap("Label6(3)", 28), cap("Label6(4)", 29), cap("Label6(2)", 30),
};

// The row for MyFrame4_3_1 receives text 1083 unchanged; its own action marks it for sentence
// case, which is left to the callback.
constexpr Entry powerCaptionsTable[] = {
    cap("MyFrame4_1", 10226), cap("chk_conocida", 34), cap("chk_desconocida", 3407),
    cap("chk_desconocida2", 10215), cap("Lbl_PotenciaDesconocida", 10217), cap("MyFrame4_2", 33),
    cap("Label7", 35), cap("Label8", 35), cap("MyFrame4_3", 3407), cap("Label14", 35), cap("Lbl_Armario", 10071),
    {"MyFrame4_3_1", Set::SentenceCaption, 1083}, cap("MyFrame4_4", 3404), cap("pb_desconocida2", 39),
};

// Texts 46 to 48 appear twice, for labels 7 to 9 of the catalogue frame and 1 to 3 of the
// special-size frame, the same pairing the page's constructor uses.
constexpr Entry enclosureCaptionsTable[] = {
    cap("Label10", 41), cap("Label11(7)", 46), cap("Label11(8)", 47), cap("Label11(9)", 48),
    cap("Label12(0)", 43), cap("Label12(1)", 43), cap("Label11(1)", 46), cap("Label11(2)", 47),
    cap("Label11(3)", 48), cap("MyFrame2", 49),
};

// Lst_Unidad is cleared before its items are added, so applying the table twice does not double
// them, and the first item is selected only once it exists. The two unit names are literals in the
// second name, with text -1, and are not translated.
constexpr Entry solutionFamiliesTable[] = {
    cap("Label15", 51), cap("chk_ventilador", 52), cap("chk_inter_aire", 53), cap("chk_inter_agua", 54),
    cap("chk_climatizacion", 55), cap("chk_calefactoras", 251), cap("Lbl_Unidad", 6850),
    act("Lst_Unidad", Set::ClearItems), {"Lst_Unidad", Set::AddItem, -1, false, 0, "Watt"},
    {"Lst_Unidad", Set::AddItem, -1, false, 0, "BTU/h"}, act("Lst_Unidad", Set::SelectFirst),
    cap("Pb_SistemaControl(0)", 8500), cap("Pb_SistemaControl(1)", 8500), cap("SSFrame8", 8500),
    cap("SSFrame9", 8500),
};

constexpr Entry humidityTable[] = {cap("Label6(7)", 9111)};

// The Fahrenheit fields use the same numbers, 3000 to 3003, as their counterparts; the separate
// action tells the callback to treat the text differently.
constexpr Entry inputTipsTable[] = {
    tip("fld_cliente", 19), tip("fld_responsable", 20), tip("fld_proyecto", 21), tip("fld_lugar", 22),
    tip("fld_fecha", 23),
    tip("fld_te_max", 3000), tip("fld_te_min", 3001), tip("fld_td_max", 3002), tip("fld_td_min", 3003),
    {"fld_te_max_Fahrenheit", Set::FahrenheitTip, 3000}, {"fld_te_min_Fahrenheit", Set::FahrenheitTip, 3001},
    {"fld_td_max_Fahrenheit", Set::FahrenheitTip, 3002}, {"fld_td_min_Fahrenheit", Set::FahrenheitTip, 3003},
    tip("fld_h", 30), tip("Fld_Radiacion", 9610),
    tip("fld_tension", 31), tip("Lst_Tension", 31), tip("fld_frecuencia", 32), tip("Lst_Frecuencia", 32),
    tip("fld_intensidad", 380),
    tip("fld_Humedad", 3032),
    tip("fld_pd_conocida", 33), tip("fld_pd_desconocida", 3406), tip("fld_pd_desconocida2", 3404),
    tip("pb_desconocida2", 10215),
    tip("Lst_Referencia", 41), tip("Lst_Alto1", 42), tip("Lst_Ancho1", 42), tip("Lst_Profundo1", 42),
    tip("lst_material", 43), tip("Lst_Material_Outdoor", 43), tip("fld_precio2", 44), tip("fld_alto2", 46),
    tip("fld_ancho2", 47), tip("fld_profundo2", 48), tip("lst_modo_colocacion", 49),
};

// The frame's caption is copied from chk_climatizacion, which solutionFamiliesTable fills, so that
// table should be applied first. The two last rows carry no text, only the name of a reference
// control.
constexpr Entry coolingOptionsTable[] = {
    copied("SSFrame_Climatizadores", "chk_climatizacion"),
    cap("SSFrame_Climatizadores01", 9707), cap("Chk_ClimatizadorTipo(0)", 9708),
    cap("Chk_ClimatizadorTipo(1)", 9709), cap("Chk_ClimatizadorTipo(2)", 9710),
    cap("SSFrame_Climatizadores02", 9701), cap("Chk_Material_Intercambiador2(0)", 9702),
    cap("Chk_Material_Intercambiador2(1)", 9703), cap("SSFrame_Climatizadores03", 9704),
    cap("Chk_Certificacion2(0)", 9705), cap("Chk_Certificacion2(1)", 9706),
    {"SSFrame_Climatizadores", Set::CornerFrom, -1, false, 0, "SSFrame_Ventiladores"},
    {"SSFrame_Intercambiadores_Aire_Agua", Set::CornerFrom, -1, false, 0, "SSFrame_Ventiladores"},
};

// The fourth option is given an empty caption and hidden, which leaves three choices.
constexpr Entry heaterOptionsTable[] = {
    capDirect("Lbl_Titulo(0)", 8805), capDirect("Lbl_Titulo(1)", 8806), capDirect("SSFrame_Resistencias", 4024),
    capDirect("Chk_Resistencia(0)", 6900), capDirect("Chk_Resistencia(1)", 6901), capDirect("Chk_Resistencia(2)", 6902),
    cap("Chk_Resistencia(3)", -1), act("Chk_Resistencia(3)", Set::Hide),
};

// SSFrame4 is hidden yet still captioned, so its texts are ready if it is shown. The list items
// here come from numbered texts, 8095 and 8096, unlike the literal units of Lst_Unidad, and follow
// the same clear, add, select order.
constexpr Entry fanOptionsTable[] = {
    copied("SSFrame_Ventiladores", "chk_ventilador"),
    capDirect("SSFrame3", 7000), capDirect("chk_ventilador2(0)", 7001), capDirect("chk_ventilador2(1)", 7002),
    capDirect("chk_ventilador2(2)", 7003), capDirect("chk_ventilador2(3)", 7004),
    act("SSFrame4", Set::Hide), capDirect("SSFrame4", 7005), capDirect("Chk_Color(0)", 7006),
    capDirect("Chk_Color(1)", 7007), capDirect("SSFrame6", 8090), capDirect("Chk_IP(0)", 8091),
    capDirect("Chk_IP(1)", 8092), capDirect("Label16", 8093),
    act("Lst_TipoCapoIP55", Set::ClearItems), {"Lst_TipoCapoIP55", Set::AddItem, 8095, true},
    {"Lst_TipoCapoIP55", Set::AddItem, 8096, true}, act("Lst_TipoCapoIP55", Set::SelectFirst),
    capDirect("SSFrame7", 8600), tip("Lst_CoeficienteSeguridad", 8601), capDirect("Pb_CoeficienteSeguridad", 8602),
    tip("Pb_CoeficienteSeguridad", 8604),
};

// Texts 9701 to 9706 are shared with the cooling options table, so an edit to one of them shows in
// both groups.
constexpr Entry waterOptionsTable[] = {
    cap("SSFrame_Intercambiadores_Aire_Agua", 9700), cap("SSFrame_Intercambiadores_Aire_Agua01", 9701),
    cap("Chk_Material_Intercambiador(0)", 9702), cap("Chk_Material_Intercambiador(1)", 9703),
    cap("SSFrame_Intercambiadores_Aire_Agua02", 9704), cap("Chk_Certificacion(0)", 9705),
    cap("Chk_Certificacion(1)", 9706), cap("SSFrame_Intercambiadores_Aire_Agua03", 109),
    cap("SSFrame_Intercambiadores_Aire_Agua04", 261),
};

// The label order differs from that of the solution families: index 1 is chk_climatizacion, which
// comes fourth there. Do not map one list to the other by index.
constexpr Entry familyTilesTable[] = {
    act("C1Elastic_5_2_1", Set::Flat), act("C1Elastic_5_2_2", Set::Flat), act("C1Elastic_5_2_3", Set::Flat),
    act("C1Elastic_5_2_4", Set::Flat), act("C1Elastic_5_2_5", Set::Flat),
    copied("Lbl_Productos(0)", "chk_ventilador"), copied("Lbl_Productos(1)", "chk_climatizacion"),
    copied("Lbl_Productos(2)", "chk_inter_aire"), copied("Lbl_Productos(3)", "chk_inter_agua"),
    copied("Lbl_Productos(4)", "chk_calefactoras"),
};
} // namespace

// The arrays behind these accessors have static storage, so callers have nothing to free and the
// rows stay valid for the whole run.
Table menuBar() { return menuBarTable; }
Table toolbarTips() { return toolbarTable; }
Table tabs() { return tabsTable; }
Table projectDataPage() { return projectDataTable; }
Table enclosurePage() { return enclosureTable; }
Table temperaturePage() { return temperatureTable; }
Table powerPage() { return powerTable; }
Table temperatureScale() { return temperatureScaleTable; }
Table powerCaptions() { return powerCaptionsTable; }
Table enclosureCaptions() { return enclosureCaptionsTable; }
Table solutionFamilies() { return solutionFamiliesTable; }
Table humidityCaption() { return humidityTable; }
Table inputTips() { return inputTipsTable; }
Table coolingOptions() { return coolingOptionsTable; }
Table heaterOptions() { return heaterOptionsTable; }
Table fanOptions() { return fanOptionsTable; }
Table waterOptions() { return waterOptionsTable; }
Table familyTiles() { return familyTilesTable; }

// The unit is fixed and not looked up, so 250 gives "250 l/h" in every language.
QString waterFlowCaption(int flow)
{
    return QString::number(flow) + QStringLiteral(" l/h");
}

// Lowers the whole text before raising its first letter, so "TOTAL POWER" becomes "Total power",
// but an abbreviation such as "IP55" also turns into "Ip55".
QString sentenceCase(const QString &text)
{
    QString result = text.toLower();
    // An empty text has no first character to change and is returned as it is.
    if (!result.isEmpty())
        result[0] = result[0].toUpper();
    return result;
}

// Resolves a row in three ways: a negative number gives a literal or nothing, a direct row uses
// Texts::require, and any other row uses Cargar_Texto.
QString entryText(const Entry &entry)
{
    // The second name counts as text only for AddItem. For {"Lst_Unidad", AddItem, -1, ...,
    // "Watt"} the result is "Watt", while a copied row, which also has a second name, gives an
    // empty string, so a control's name is never passed on as text.
    if (entry.text < 0)
        return entry.other && entry.set == Set::AddItem ? QString::fromUtf8(entry.other) : QString();
    return entry.direct ? Texts::require(entry.text) : Cargar_Texto(entry.text);
}

// Rows are applied strictly in table order, which the clear, add and select sequences depend on.
void applyTable(Table entries, const std::function<void(const Entry &, const QString &)> &apply,
                const std::function<void(const Failure &)> &report)
{
    // Each row gets its own guarded call, and the text lookup happens inside it. A missing text is
    // thus handled for that row, just like a failure in the callback, instead of being raised in
    // the loop itself.
    for (const Entry &entry : entries)
        runGuarded([&] { apply(entry, entryText(entry)); }, report);
}

} // namespace MainCaptions

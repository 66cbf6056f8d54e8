-- Catalogue schema: the 15 tables the program reads, in the column order it relies on.
-- Yes/no columns hold -1/0; text keys compared in queries are COLLATE NOCASE.
-- The data files (10_*.sql ... 80_*.sql) load after this one, in name order.

CREATE TABLE TREEVIEW_ARMARIOS (              -- column order matters
  ID INTEGER PRIMARY KEY,                     -- >0, load order; parents before children
  PARENTID INTEGER,                           -- parent ID, 0 = top level
  IMAGEINDEX INTEGER, EXPANDED INTEGER,       -- tree image index (never Null); -1/0
  Descripcion TEXT,                           -- tree position 0: the only visible column
  TIPO TEXT,                                  -- exactly MALVERTON | CAPITULO | ARMARIO | ESPECIAL
  ID_ENCLOSURE TEXT COLLATE NOCASE,           -- ARMARIO leaves: digits = ID_SUBFAMILIA; else empty
  Descripcion_Larga TEXT,                     -- cell tip (falls back to Descripcion)
  "FAMILIA-SPANISH" TEXT, "FAMILIA-ENGLISH" TEXT, "FAMILIA-FRENCH" TEXT,
  "FAMILIA-GERMAN" TEXT, "FAMILIA-ITALIAN" TEXT, "FAMILIA-RUSSIAN" TEXT,
  "SUBFAMILIA-SPANISH" TEXT, "SUBFAMILIA-ENGLISH" TEXT, "SUBFAMILIA-FRENCH" TEXT,
  "SUBFAMILIA-GERMAN" TEXT, "SUBFAMILIA-ITALIAN" TEXT, "SUBFAMILIA-RUSSIAN" TEXT,
  "MATERIAL-SPANISH" TEXT, "MATERIAL-ENGLISH" TEXT, "MATERIAL-FRENCH" TEXT,
  "MATERIAL-GERMAN" TEXT, "MATERIAL-ITALIAN" TEXT, "MATERIAL-RUSSIAN" TEXT,
  FOTO TEXT,                                  -- photo in bmp/, case-insensitive
  CONJUNTOS TEXT,                             -- 'SI' joinable into suites, else 'NO' (exact)
  ARMARIOS_CORRECTION TEXT COLLATE NOCASE,    -- range code, key of the correction tables
  HAYARMARIOS TEXT, MARCA TEXT COLLATE NOCASE, CANTIDAD INTEGER);  -- load filter only

CREATE TABLE ARMARIOS (
  REFERENCIA TEXT COLLATE NOCASE,             -- unique, no quote characters
  BORRADO TEXT COLLATE NOCASE,                -- 'N' active
  ID_SUBFAMILIA INTEGER,                      -- 1..32767, never 1035..1092 (message 10207)
  ALTO INTEGER, ANCHO INTEGER, PROFUNDO INTEGER,   -- whole mm
  precio REAL,                                -- read, unused; Null makes that step fail (msg 67)
  InstalacionEnPuerta TEXT, InstalacionLateral TEXT, InstalacionDetras TEXT, InstalacionEnTecho TEXT); -- 'SI'/'NO'; exact "NO" forbids the face
CREATE INDEX ix_arm_ref ON ARMARIOS(REFERENCIA);
CREATE INDEX ix_arm_fam ON ARMARIOS(ID_SUBFAMILIA, ALTO, ANCHO, PROFUNDO);

CREATE TABLE ARMARIOS_CORRECCION_DIMENSIONES (GAMA_ARMARIOS TEXT COLLATE NOCASE PRIMARY KEY,
  Correction_Rear REAL, Correction_Door REAL, Correction_Side REAL, Correction_Roof REAL);   -- mm, N

CREATE TABLE ARMARIOS_CORRECCION_PESOS (GAMA_ARMARIOS TEXT COLLATE NOCASE,
  HEIGHT INTEGER, WIDTH INTEGER, DEPTH INTEGER, ORDEN INTEGER,
  Weight_Rear REAL, Weight_Door REAL, Weight_Side REAL, Weight_Roof REAL);   -- kg > 0, N
CREATE INDEX ix_pesos ON ARMARIOS_CORRECCION_PESOS(GAMA_ARMARIOS, HEIGHT, WIDTH, DEPTH, ORDEN);

CREATE TABLE COLORES_ARMARIOS (
  TIPO_MATERIAL INTEGER,          -- 1 steel sheet/stainless, 2 polyester, 3 other
  ORDEN INTEGER,                  -- distinct within a kind
  color_r INTEGER, color_g INTEGER, color_b INTEGER,   -- 0-255
  color_name TEXT,                -- caption (one language); "No color" (any case) shows string 9990
  color_ral TEXT,                 -- item key and name passed to the drawing; "RAL 7035" preselected
  color_rgb TEXT,                 -- "r,g,b"
  solar_coeficient REAL);         -- 0 < x < 1

CREATE TABLE CLIMATIZACION (
  MODELO TEXT COLLATE NOCASE,                 -- unique (lookups take the first row)
  BORRADO TEXT COLLATE NOCASE, TIPOMODEL TEXT COLLATE NOCASE,   -- 'NORMAL'|'SLIM'|'OUTDOOR'
  MATERIALACEROINOXIDABLE INTEGER, CERTIFICACIONUL INTEGER,    -- -1/0
  TENSION INTEGER,                            -- 230 | 400
  FRECUENCIA TEXT COLLATE NOCASE,             -- '50' | '60' | '50/60' (no other digits: '%50%' matches "150")
  REG_MAX REAL, reg_min REAL,                 -- °C; printed "(reg_min,reg_max)(°C)"
  POTENCIA_L35_50HZ INTEGER, POTENCIA_L50_50HZ INTEGER,
  potencia_l35_el_50HZ INTEGER, potencia_l50_el_50HZ INTEGER, GAS TEXT,
  m_50 REAL, n_50 REAL, Coef_50 REAL,
  Montaje TEXT,                               -- exactly 'LATERAL' | 'TECHO'
  Alto INTEGER, Ancho INTEGER, Profundo INTEGER, Alto_Taladro INTEGER, Ancho_Taladro INTEGER,
  Peso REAL, IP TEXT, Ruido INTEGER, MODELO_DIBUJO TEXT);

CREATE TABLE INTERCAMBIADORES_AGUA (
  MODELO TEXT COLLATE NOCASE,      -- one row per rated flow; rows of one MODELO share MODELO_DIBUJO
  BORRADO TEXT COLLATE NOCASE, CAUDAL INTEGER,
  MATERIALACEROINOXIDABLE INTEGER, CERTIFICACIONUL INTEGER, VOLTAJE INTEGER,
  ORDEN INTEGER,                   -- ascends with Potencia inside a combination
  Potencia INTEGER, m REAL, n REAL, Coef1 REAL, Coef2 REAL,
  Montaje TEXT, Alto INTEGER, Ancho INTEGER, Profundo INTEGER, Alto_Taladro INTEGER, Ancho_Taladro INTEGER,
  Peso REAL, IP TEXT, Ruido INTEGER, MODELO_DIBUJO TEXT);   -- all N

CREATE TABLE INTERCAMBIADORES_AIRE (MODELO TEXT COLLATE NOCASE, BORRADO TEXT COLLATE NOCASE,
  Rendimiento REAL, m_50 REAL, n_50 REAL, Voltaje INTEGER,
  CONSUMO INTEGER, CAUDAL_EXTERNO INTEGER, CAUDAL_INTERNO INTEGER,
  Montaje TEXT, Alto INTEGER, Ancho INTEGER, Profundo INTEGER, Alto_Taladro INTEGER, Ancho_Taladro INTEGER,
  Peso REAL, IP TEXT, Ruido INTEGER, MODELO_DIBUJO TEXT);   -- all N; MODELO unique

CREATE TABLE ventiladores (
  BORRADO TEXT COLLATE NOCASE, CAUDAL_50 INTEGER, CAUDAL_60 INTEGER, VOLTAJE INTEGER,
  IP TEXT COLLATE NOCASE,                 -- exactly 'IP54' | 'IP55'
  TIPO INTEGER,                           -- fan rows 0 std, 1 greasy, 2 insect, 3 fine; hood rows -2, -3
  TIPO_FILTRO TEXT COLLATE NOCASE,        -- 'CAPO' on hood rows only
  CAPOIP55 TEXT,                          -- hood reference (hood rows)
  VENTILADOR_RAL7032 TEXT COLLATE NOCASE, VENTILADOR_RAL7035 TEXT COLLATE NOCASE,  -- reference or '-' (not made)
  VENTILADOR_RAL7032_NOXEL TEXT COLLATE NOCASE,   -- regional reference "<frame>/<variant>"
  REJILLA_7032 TEXT, REJILLA_7035 TEXT, NUM_REJILLAS INTEGER,
  FILTRO TEXT,                            -- '-' = filter included, else the filter reference
  funcion TEXT, dimension TEXT,           -- dimension "H x W x D" (lower-case x, no unit)
  peso REAL, peso_rejilla REAL, potencia REAL, imax REAL,   -- Y: Null prints "-" or nothing
  MODELO_DIBUJO TEXT);

CREATE TABLE VENTILADORES_FANBOX (REFERENCE TEXT COLLATE NOCASE, RANGE TEXT,
  A1_NUMBER_GRID_DOOR INTEGER, A1_NUMBER_GRID_SIDE INTEGER, A1_NUMBER_FANBOX_DOOR INTEGER, A1_NUMBER_FANBOX_SIDE INTEGER,
  A1_REFERENCE_GRID TEXT, A1_REFERENCE_FANBOX_24 TEXT, A1_REFERENCE_FANBOX_115 TEXT, A1_REFERENCE_FANBOX_230 TEXT,
  A2_NUMBER_GRID_DOOR INTEGER, A2_NUMBER_GRID_SIDE INTEGER, A2_NUMBER_FANBOX_ROOF INTEGER, A2_NUMBER_CORVANE INTEGER,
  A2_REFERENCE_FILTER TEXT, A2_REFERENCE_CORVANE TEXT,
  A3_NUMBER_REJILLA_INTERIOR INTEGER, A3_NUMBER_ZOCALO INTEGER, A3_NUMBER_FANBOX_ROOF INTEGER, A3_NUMBER_CORVANE INTEGER,
  A3_REFERENCE_REJILLA TEXT, A3_REFERENCE_ZOCALO1 TEXT, A3_REFERENCE_ZOCALO2 TEXT,
  A3_REFERENCE_FILTER TEXT, A3_REFERENCE_CORVANE TEXT);

CREATE TABLE VENTILADORES_FANBOX_CAUDAL (NUM_FANBOX INTEGER PRIMARY KEY,   -- 1..4
  S_LINE REAL, T_LINE REAL, I_LINE REAL);                                  -- m³/h, architectures 1, 2, 3

CREATE TABLE calefactoras (MODELO TEXT COLLATE NOCASE, BORRADO TEXT COLLATE NOCASE, TIPO INTEGER,
  POTENCIA INTEGER, VOLTAJE_MIN INTEGER, VOLTAJE_MAX INTEGER,
  intensidad_nominal REAL, intensidad_arranque REAL,      -- A; 0 = none
  alto INTEGER, ancho INTEGER, profundo INTEGER, peso REAL);   -- all N

CREATE TABLE CONTROL (          -- exactly this order
  ID INTEGER PRIMARY KEY,        -- 0
  TECNOLOGIA_ID INTEGER,         -- 1  8502 bimetal | 8503 electronic
  TEMPERATURA_ID INTEGER,        -- 2  8505 Celsius | 8506 Fahrenheit
  TENSION_APARATO TEXT,          -- 3  "230V" | "115V" | "24V"
  FUNCION_ID INTEGER,            -- 4  8508 heating | 8509 ventilation | 8510 both
  APARATO_ID INTEGER,            -- 5  8516 NC, 8517 NO, 8518 double, 8519 changeover, 8520 hygrotherm, 8521 electronic thermostat, 8522 hygrostat
  NUM_SONDAS INTEGER,            -- 6  0..2 (compared as text "1")
  RANGO_TEMPERATURA TEXT,        -- 7  unused (informative)
  CONTACTO TEXT,                 -- 8  unused (informative)
  REFERENCIA_APARATO TEXT,       -- 9
  DESCRIPCION_ES TEXT,           -- 10
  DESCRIPCION_FR TEXT,           -- 11
  DESCRIPCION_EN TEXT,           -- 12 also German, Italian, US English
  REFERENCIA_SONDA TEXT,         -- 13
  DESCRIPCION_RU TEXT,           -- 14 Null hides the row in the Russian edition
  OBSERVACIONES TEXT);           -- 15 unused

CREATE TABLE TREEVIEW_DISSIPATED_POWER (
  ID INTEGER PRIMARY KEY, PARENTID INTEGER, IMAGEINDEX INTEGER, EXPANDED INTEGER,
  Texto TEXT,                    -- first tree column (always shown); replaced by string Texto_IdString when that is > 0 and Texto is not empty
  Qty TEXT, Potencia TEXT,       -- lines: numbers as text with "."; groups: captions or "{n;…}"
  Coeficiente_Simultaneidad INTEGER,   -- 0..100, shown only
  Coeficiente_Tension TEXT,      -- any text becomes "230 V" at load; editable on the group whose own Texto_IdPanel is 4 or 5
  Qty_Tipo TEXT, Potencia_Tipo TEXT,   -- "INTEGER" = entered by the user
  Descripcion_Tipo TEXT,         -- "TEXT" = free-text line
  Texto_IdPanel INTEGER,         -- kind 1..19 on a group; 0/Null elsewhere
  Qty_Id INTEGER,                -- number within the kind
  Texto_IdString INTEGER, Descripcion TEXT,   -- empty Texto takes Descripcion with its first "{n;…}" expanded
  Foto TEXT);                    -- file in bmp/

CREATE TABLE KORBANE (CODE TEXT COLLATE NOCASE, NAME TEXT, LATITUDE REAL, LONGITUDE REAL,
  MAXTEMP REAL, MINTEMP REAL, MAXRELATIVEHUMIDITY REAL, MAXGHR REAL,
  ALTITUDE REAL,        -- Y: Null counts as 0
  CONTINENT INTEGER);   -- extra, not read by the code: 0..5 in the order of Lst_Continente, for building map pages
CREATE INDEX ix_korbane ON KORBANE(CODE);

-- Catalogue schema: the 15 tables of BDD/VETRISOL6.sqlite.
--
-- Whole-number quantities (mm, V, l/h, m3/h, W ratings, counts, codes, string numbers) are
-- INTEGER, so that a cell turned into text reads "2000" and not "2000.0"; genuinely fractional
-- values (kg, A, model coefficients, degrees, W/m2) are REAL. Yes/no columns hold -1/0.
-- Text keys and flags compared in WHERE clauses or lookups are COLLATE NOCASE.
-- No NOT NULL and no CHECK: test catalogues carry Nulls and odd values in the same schema.
-- Column order matters where rows are read as SELECT * (CONTROL by position, both trees).

-- Tree of enclosure ranges.
CREATE TABLE TREEVIEW_ARMARIOS (
  ID INTEGER PRIMARY KEY,                     -- >0, load order; parents before children
  PARENTID INTEGER,                           -- parent ID, 0 = top level
  IMAGEINDEX INTEGER, EXPANDED INTEGER,       -- tree image index; -1/0
  Descripcion TEXT,                           -- first tree column: the only visible one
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

-- Catalogue enclosures, one row per reference.
CREATE TABLE ARMARIOS (
  REFERENCIA TEXT COLLATE NOCASE,             -- unique, no quote characters
  BORRADO TEXT COLLATE NOCASE,                -- 'N' active
  ID_SUBFAMILIA INTEGER,                      -- 1..32767, never 1035..1092
  ALTO INTEGER, ANCHO INTEGER, PROFUNDO INTEGER,   -- whole mm
  precio REAL,                                -- read, unused
  InstalacionEnPuerta TEXT, InstalacionLateral TEXT, InstalacionDetras TEXT, InstalacionEnTecho TEXT); -- 'SI'/'NO'; exact "NO" forbids the face
CREATE INDEX ix_arm_ref ON ARMARIOS(REFERENCIA);
CREATE INDEX ix_arm_fam ON ARMARIOS(ID_SUBFAMILIA, ALTO, ANCHO, PROFUNDO);

-- Border subtracted from each face before units are placed, per range (mm).
CREATE TABLE ARMARIOS_CORRECCION_DIMENSIONES (GAMA_ARMARIOS TEXT COLLATE NOCASE PRIMARY KEY,
  Correction_Rear REAL, Correction_Door REAL, Correction_Side REAL, Correction_Roof REAL);

-- Heaviest unit each face can carry, per range and size (kg).
CREATE TABLE ARMARIOS_CORRECCION_PESOS (GAMA_ARMARIOS TEXT COLLATE NOCASE,
  HEIGHT INTEGER, WIDTH INTEGER, DEPTH INTEGER, ORDEN INTEGER,
  Weight_Rear REAL, Weight_Door REAL, Weight_Side REAL, Weight_Roof REAL);
CREATE INDEX ix_pesos ON ARMARIOS_CORRECCION_PESOS(GAMA_ARMARIOS, HEIGHT, WIDTH, DEPTH, ORDEN);

-- Colours offered per kind of material.
CREATE TABLE COLORES_ARMARIOS (
  TIPO_MATERIAL INTEGER,          -- 1 steel sheet/stainless, 2 polyester, 3 other
  ORDEN INTEGER,                  -- distinct within a kind
  color_r INTEGER, color_g INTEGER, color_b INTEGER,   -- 0-255
  color_name TEXT,                -- caption (one language); "No color" for the unpainted row
  color_ral TEXT,                 -- item key and name passed to the drawing
  color_rgb TEXT,                 -- "r,g,b"
  solar_coeficient REAL);         -- 0 < x < 1

-- Air conditioners.
CREATE TABLE CLIMATIZACION (
  MODELO TEXT COLLATE NOCASE,                 -- unique (lookups take the first row)
  BORRADO TEXT COLLATE NOCASE, TIPOMODEL TEXT COLLATE NOCASE,   -- 'NORMAL'|'SLIM'|'OUTDOOR'
  MATERIALACEROINOXIDABLE INTEGER, CERTIFICACIONUL INTEGER,    -- -1/0
  TENSION INTEGER,                            -- 230 | 400
  FRECUENCIA TEXT COLLATE NOCASE,             -- '50' | '60' | '50/60'
  REG_MAX REAL, reg_min REAL,                 -- regulation range, degrees C
  POTENCIA_L35_50HZ INTEGER, POTENCIA_L50_50HZ INTEGER,
  potencia_l35_el_50HZ INTEGER, potencia_l50_el_50HZ INTEGER, GAS TEXT,
  m_50 REAL, n_50 REAL, Coef_50 REAL,
  Montaje TEXT,                               -- exactly 'LATERAL' | 'TECHO'
  Alto INTEGER, Ancho INTEGER, Profundo INTEGER, Alto_Taladro INTEGER, Ancho_Taladro INTEGER,
  Peso REAL, IP TEXT, Ruido INTEGER, MODELO_DIBUJO TEXT);

-- Air-to-water heat exchangers, one row per rated water flow.
CREATE TABLE INTERCAMBIADORES_AGUA (
  MODELO TEXT COLLATE NOCASE,      -- rows of one MODELO share MODELO_DIBUJO
  BORRADO TEXT COLLATE NOCASE, CAUDAL INTEGER,
  MATERIALACEROINOXIDABLE INTEGER, CERTIFICACIONUL INTEGER, VOLTAJE INTEGER,
  ORDEN INTEGER,                   -- ascends with Potencia inside a combination
  Potencia INTEGER, m REAL, n REAL, Coef1 REAL, Coef2 REAL,
  Montaje TEXT, Alto INTEGER, Ancho INTEGER, Profundo INTEGER, Alto_Taladro INTEGER, Ancho_Taladro INTEGER,
  Peso REAL, IP TEXT, Ruido INTEGER, MODELO_DIBUJO TEXT);

-- Air-to-air heat exchangers.
CREATE TABLE INTERCAMBIADORES_AIRE (MODELO TEXT COLLATE NOCASE, BORRADO TEXT COLLATE NOCASE,
  Rendimiento REAL, m_50 REAL, n_50 REAL, Voltaje INTEGER,
  CONSUMO INTEGER, CAUDAL_EXTERNO INTEGER, CAUDAL_INTERNO INTEGER,
  Montaje TEXT, Alto INTEGER, Ancho INTEGER, Profundo INTEGER, Alto_Taladro INTEGER, Ancho_Taladro INTEGER,
  Peso REAL, IP TEXT, Ruido INTEGER, MODELO_DIBUJO TEXT);

-- Fans with their grilles and filters, and the IP55 hoods.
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
  funcion TEXT, dimension TEXT,           -- dimension "H x W x D"
  peso REAL, peso_rejilla REAL, potencia REAL, imax REAL,   -- may be Null
  MODELO_DIBUJO TEXT);

-- Fan-box kits per heavy-duty enclosure reference.
CREATE TABLE VENTILADORES_FANBOX (REFERENCE TEXT COLLATE NOCASE, RANGE TEXT,
  A1_NUMBER_GRID_DOOR INTEGER, A1_NUMBER_GRID_SIDE INTEGER, A1_NUMBER_FANBOX_DOOR INTEGER, A1_NUMBER_FANBOX_SIDE INTEGER,
  A1_REFERENCE_GRID TEXT, A1_REFERENCE_FANBOX_24 TEXT, A1_REFERENCE_FANBOX_115 TEXT, A1_REFERENCE_FANBOX_230 TEXT,
  A2_NUMBER_GRID_DOOR INTEGER, A2_NUMBER_GRID_SIDE INTEGER, A2_NUMBER_FANBOX_ROOF INTEGER, A2_NUMBER_CORVANE INTEGER,
  A2_REFERENCE_FILTER TEXT, A2_REFERENCE_CORVANE TEXT,
  A3_NUMBER_REJILLA_INTERIOR INTEGER, A3_NUMBER_ZOCALO INTEGER, A3_NUMBER_FANBOX_ROOF INTEGER, A3_NUMBER_CORVANE INTEGER,
  A3_REFERENCE_REJILLA TEXT, A3_REFERENCE_ZOCALO1 TEXT, A3_REFERENCE_ZOCALO2 TEXT,
  A3_REFERENCE_FILTER TEXT, A3_REFERENCE_CORVANE TEXT);

-- Air flow of a number of fan boxes per architecture (m3/h).
CREATE TABLE VENTILADORES_FANBOX_CAUDAL (NUM_FANBOX INTEGER PRIMARY KEY,   -- 1..4
  S_LINE REAL, T_LINE REAL, I_LINE REAL);                                  -- architectures 1, 2, 3

-- Enclosure heaters.
CREATE TABLE calefactoras (MODELO TEXT COLLATE NOCASE, BORRADO TEXT COLLATE NOCASE, TIPO INTEGER,
  POTENCIA INTEGER, VOLTAJE_MIN INTEGER, VOLTAJE_MAX INTEGER,
  intensidad_nominal REAL, intensidad_arranque REAL,      -- A; 0 = none
  alto INTEGER, ancho INTEGER, profundo INTEGER, peso REAL);

-- Thermostats, hygrostats and probes: read by position, so exactly these 16 columns in this order.
CREATE TABLE CONTROL (
  ID INTEGER PRIMARY KEY,        -- 0
  TECNOLOGIA_ID INTEGER,         -- 1  8502 bimetal | 8503 electronic
  TEMPERATURA_ID INTEGER,        -- 2  8505 Celsius | 8506 Fahrenheit
  TENSION_APARATO TEXT,          -- 3  "230V" | "115V" | "24V"
  FUNCION_ID INTEGER,            -- 4  8508 heating | 8509 ventilation | 8510 both
  APARATO_ID INTEGER,            -- 5  8516 NC, 8517 NO, 8518 double, 8519 changeover, 8520 hygrotherm, 8521 electronic thermostat, 8522 hygrostat
  NUM_SONDAS INTEGER,            -- 6  0..2
  RANGO_TEMPERATURA TEXT,        -- 7  informative
  CONTACTO TEXT,                 -- 8  informative
  REFERENCIA_APARATO TEXT,       -- 9
  DESCRIPCION_ES TEXT,           -- 10
  DESCRIPCION_FR TEXT,           -- 11
  DESCRIPCION_EN TEXT,           -- 12 also German, Italian, US English
  REFERENCIA_SONDA TEXT,         -- 13 '-' without a probe
  DESCRIPCION_RU TEXT,           -- 14 Null hides the row in the Russian edition
  OBSERVACIONES TEXT);           -- 15 informative

-- Tree of equipment kinds for the dissipated power.
CREATE TABLE TREEVIEW_DISSIPATED_POWER (
  ID INTEGER PRIMARY KEY, PARENTID INTEGER, IMAGEINDEX INTEGER, EXPANDED INTEGER,
  Texto TEXT,                    -- first tree column (always shown)
  Qty TEXT, Potencia TEXT,       -- lines: numbers as text with "."; groups: captions or "{n;...}"
  Coeficiente_Simultaneidad INTEGER,   -- 0..100
  Coeficiente_Tension TEXT,      -- not empty = the item has a supply-voltage choice
  Qty_Tipo TEXT, Potencia_Tipo TEXT,   -- "INTEGER" = entered by the user
  Descripcion_Tipo TEXT,         -- "TEXT" = free-text line
  Texto_IdPanel INTEGER,         -- kind 1..19 on a group; 0/Null elsewhere
  Qty_Id INTEGER,                -- number within the kind
  Texto_IdString INTEGER, Descripcion TEXT,   -- string number replacing Texto; fallback name
  Foto TEXT);                    -- file in bmp/

-- Outdoor weather stations.
CREATE TABLE KORBANE (CODE TEXT COLLATE NOCASE, NAME TEXT, LATITUDE REAL, LONGITUDE REAL,
  MAXTEMP REAL, MINTEMP REAL, MAXRELATIVEHUMIDITY REAL, MAXGHR REAL,
  ALTITUDE REAL,        -- Null counts as 0
  CONTINENT INTEGER);   -- 0..5, for building map pages; not read by the program
CREATE INDEX ix_korbane ON KORBANE(CODE);

-- Enclosure heaters. TIPO 2 aluminium, 0 insulated, 1 fan heater, 4 ultrathin; currents in A.
-- Written by tools/make_catalogue.py: edit the script, not this file.

-- Type 2 (aluminium, no fan), band 12-24 V.
INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES
  ('HA-010-024', 'N', 2, 10, 12, 24, 0.417, 1.251, 60, 45, 30, 0.1),
  ('HA-020-024', 'N', 2, 20, 12, 24, 0.833, 2.499, 71, 47, 32, 0.16),
  ('HA-030-024', 'N', 2, 30, 12, 24, 1.25, 3.75, 82, 50, 35, 0.23),
  ('HA-050-024', 'N', 2, 50, 12, 24, 2.083, 6.249, 105, 55, 41, 0.36),
  ('HA-075-024', 'N', 2, 75, 12, 24, 3.125, 9.375, 134, 61, 48, 0.52),
  ('HA-100-024', 'N', 2, 100, 12, 24, 4.167, 12.501, 162, 67, 55, 0.68),
  ('HA-150-024', 'N', 2, 150, 12, 24, 6.25, 18.75, 220, 80, 70, 1.0);

-- Type 2 (aluminium, no fan), band 110-250 V.
INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES
  ('HA-010-230', 'N', 2, 10, 110, 250, 0.043, 0.129, 60, 45, 30, 0.1),
  ('HA-020-230', 'N', 2, 20, 110, 250, 0.087, 0.261, 71, 47, 32, 0.16),
  ('HA-030-230', 'N', 2, 30, 110, 250, 0.13, 0.39, 82, 50, 35, 0.23),
  ('HA-050-230', 'N', 2, 50, 110, 250, 0.217, 0.651, 105, 55, 41, 0.36),
  ('HA-075-230', 'N', 2, 75, 110, 250, 0.326, 0.978, 134, 61, 48, 0.52),
  ('HA-100-230', 'N', 2, 100, 110, 250, 0.435, 1.305, 162, 67, 55, 0.68),
  ('HA-150-230', 'N', 2, 150, 110, 250, 0.652, 1.956, 220, 80, 70, 1.0);

-- Type 2 (aluminium, no fan), band 270-420 V.
INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES
  ('HA-010-400', 'N', 2, 10, 270, 420, 0.025, 0.075, 60, 45, 30, 0.1),
  ('HA-020-400', 'N', 2, 20, 270, 420, 0.05, 0.15, 71, 47, 32, 0.16),
  ('HA-030-400', 'N', 2, 30, 270, 420, 0.075, 0.225, 82, 50, 35, 0.23),
  ('HA-050-400', 'N', 2, 50, 270, 420, 0.125, 0.375, 105, 55, 41, 0.36),
  ('HA-075-400', 'N', 2, 75, 270, 420, 0.188, 0.564, 134, 61, 48, 0.52),
  ('HA-100-400', 'N', 2, 100, 270, 420, 0.25, 0.75, 162, 67, 55, 0.68),
  ('HA-150-400', 'N', 2, 150, 270, 420, 0.375, 1.125, 220, 80, 70, 1.0);

-- Type 0 (insulated, no fan), band 12-24 V.
INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES
  ('HI-010-024', 'N', 0, 10, 12, 24, 0.417, 1.042, 60, 45, 30, 0.1),
  ('HI-020-024', 'N', 0, 20, 12, 24, 0.833, 2.083, 68, 46, 31, 0.14),
  ('HI-030-024', 'N', 0, 30, 12, 24, 1.25, 3.125, 77, 48, 33, 0.19),
  ('HI-045-024', 'N', 0, 45, 12, 24, 1.875, 4.688, 90, 51, 36, 0.25),
  ('HI-060-024', 'N', 0, 60, 12, 24, 2.5, 6.25, 102, 53, 38, 0.31),
  ('HI-090-024', 'N', 0, 90, 12, 24, 3.75, 9.375, 128, 59, 44, 0.44),
  ('HI-150-024', 'N', 0, 150, 12, 24, 6.25, 15.625, 180, 70, 55, 0.7);

-- Type 0 (insulated, no fan), band 110-250 V.
INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES
  ('HI-010-230', 'N', 0, 10, 110, 250, 0.043, 0.107, 60, 45, 30, 0.1),
  ('HI-020-230', 'N', 0, 20, 110, 250, 0.087, 0.217, 68, 46, 31, 0.14),
  ('HI-030-230', 'N', 0, 30, 110, 250, 0.13, 0.325, 77, 48, 33, 0.19),
  ('HI-045-230', 'N', 0, 45, 110, 250, 0.196, 0.49, 90, 51, 36, 0.25),
  ('HI-060-230', 'N', 0, 60, 110, 250, 0.261, 0.653, 102, 53, 38, 0.31),
  ('HI-090-230', 'N', 0, 90, 110, 250, 0.391, 0.978, 128, 59, 44, 0.44),
  ('HI-150-230', 'N', 0, 150, 110, 250, 0.652, 1.63, 180, 70, 55, 0.7);

-- Type 0 (insulated, no fan), band 270-420 V.
INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES
  ('HI-010-400', 'N', 0, 10, 270, 420, 0.025, 0.062, 60, 45, 30, 0.1),
  ('HI-020-400', 'N', 0, 20, 270, 420, 0.05, 0.125, 68, 46, 31, 0.14),
  ('HI-030-400', 'N', 0, 30, 270, 420, 0.075, 0.188, 77, 48, 33, 0.19),
  ('HI-045-400', 'N', 0, 45, 270, 420, 0.113, 0.283, 90, 51, 36, 0.25),
  ('HI-060-400', 'N', 0, 60, 270, 420, 0.15, 0.375, 102, 53, 38, 0.31),
  ('HI-090-400', 'N', 0, 90, 270, 420, 0.225, 0.562, 128, 59, 44, 0.44),
  ('HI-150-400', 'N', 0, 150, 270, 420, 0.375, 0.938, 180, 70, 55, 0.7);

-- Type 1 (insulated, with fan), band 110-250 V.
INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES
  ('HF-170-230', 'N', 1, 170, 110, 250, 0.739, 2.587, 127, 85, 93, 0.6),
  ('HF-250-230', 'N', 1, 250, 110, 250, 1.087, 3.804, 138, 92, 101, 0.73),
  ('HF-400-230', 'N', 1, 400, 110, 250, 1.739, 6.087, 150, 100, 110, 0.96),
  ('HF-550-230', 'N', 1, 550, 110, 250, 2.391, 8.369, 165, 110, 121, 1.2);

-- Type 4 (ultrathin), band 110-250 V.
INSERT INTO calefactoras (MODELO, BORRADO, TIPO, POTENCIA, VOLTAJE_MIN, VOLTAJE_MAX, intensidad_nominal, intensidad_arranque, alto, ancho, profundo, peso) VALUES
  ('HU-010-230', 'N', 4, 10, 110, 250, 0.043, 0.0, 140, 100, 8, 0.14),
  ('HU-020-230', 'N', 4, 20, 110, 250, 0.087, 0.0, 160, 100, 8, 0.17),
  ('HU-040-230', 'N', 4, 40, 110, 250, 0.174, 0.0, 200, 100, 8, 0.24),
  ('HU-060-230', 'N', 4, 60, 110, 250, 0.261, 0.0, 220, 150, 8, 0.31),
  ('HU-100-230', 'N', 4, 100, 110, 250, 0.435, 0.0, 300, 150, 8, 0.45),
  ('HU-150-230', 'N', 4, 150, 110, 250, 0.652, 0.0, 400, 150, 8, 0.62),
  ('HU-200-230', 'N', 4, 200, 110, 250, 0.87, 0.0, 500, 150, 8, 0.8);

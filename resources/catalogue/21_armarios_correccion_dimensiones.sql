-- Border (mm) subtracted from each face of an enclosure of a range before units are placed.
-- Written by tools/make_catalogue.py: edit the script, not this file.

-- One row per range code, the same border on every face.
INSERT INTO ARMARIOS_CORRECCION_DIMENSIONES (GAMA_ARMARIOS, Correction_Rear, Correction_Door, Correction_Side, Correction_Roof) VALUES
  ('SF', 100.0, 100.0, 100.0, 100.0),
  ('XF', 100.0, 100.0, 100.0, 100.0),
  ('PF', 80.0, 80.0, 80.0, 80.0),
  ('SW', 60.0, 60.0, 60.0, 60.0),
  ('XW', 60.0, 60.0, 60.0, 60.0),
  ('PW', 50.0, 50.0, 50.0, 50.0),
  ('ZRTHD', 150.0, 150.0, 150.0, 150.0),
  ('V7NHD', 150.0, 150.0, 150.0, 150.0),
  ('QMHD', 150.0, 150.0, 150.0, 150.0);

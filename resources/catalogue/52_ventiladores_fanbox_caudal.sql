-- Airflow (m3/h) moved by 1 to 4 fan boxes in each architecture.
-- Written by tools/make_catalogue.py: edit the script, not this file.

-- S-Line, T-Line, I-Line.
INSERT INTO VENTILADORES_FANBOX_CAUDAL (NUM_FANBOX, S_LINE, T_LINE, I_LINE) VALUES
  (1, 180.0, 230.0, 210.0),
  (2, 340.0, 440.0, 400.0),
  (3, 480.0, 630.0, 580.0),
  (4, 600.0, 800.0, 740.0);

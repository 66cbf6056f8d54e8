-- Air-to-air exchangers. Specific output = m_50 + n_50/dT (W/K); at dT 10 K it equals Rendimiento.
-- Written by tools/make_catalogue.py: edit the script, not this file.

-- The four side-mounted models, 230 V.
INSERT INTO INTERCAMBIADORES_AIRE (MODELO, BORRADO, Rendimiento, m_50, n_50, Voltaje, CONSUMO, CAUDAL_EXTERNO, CAUDAL_INTERNO, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AAL17', 'N', 17.0, 15.3, 17.0, 230, 30, 200, 180, 'LATERAL', 700, 280, 90, 600, 220, 9.0, 'IP54', 48, 'aa_lat_17'),
  ('AAL35', 'N', 35.0, 31.5, 35.0, 230, 50, 400, 350, 'LATERAL', 1000, 350, 110, 890, 290, 14.0, 'IP54', 52, 'aa_lat_35'),
  ('AAL60', 'N', 60.0, 54.0, 60.0, 230, 90, 650, 600, 'LATERAL', 1300, 420, 130, 1180, 360, 22.0, 'IP54', 56, 'aa_lat_60'),
  ('AAL90', 'N', 90.0, 81.0, 90.0, 230, 140, 900, 850, 'LATERAL', 1600, 480, 150, 1480, 420, 30.0, 'IP54', 60, 'aa_lat_90');

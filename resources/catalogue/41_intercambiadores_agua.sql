-- Air-to-water exchangers, one row per rated water flow (l/h). With k = Potencia/25:
-- capacity = m*Tw + n + (Ti-35)*c, m = -k, n = 35k, c = Coef1 (Ti <= 35) or Coef2 (Ti > 35).
-- Written by tools/make_catalogue.py: edit the script, not this file.

-- AWL500, painted, 230 V, side unit, nominal 500 W at 200 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL500-230', 'N', 100, 0, 0, 230, 1, 380, -15.2, 532.0, 15.2, 13.68, 'LATERAL', 600, 250, 110, 520, 200, 8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-230', 'N', 150, 0, 0, 230, 1, 440, -17.6, 616.0, 17.6, 15.84, 'LATERAL', 600, 250, 110, 520, 200, 8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-230', 'N', 200, 0, 0, 230, 1, 500, -20.0, 700.0, 20.0, 18.0, 'LATERAL', 600, 250, 110, 520, 200, 8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-230', 'N', 300, 0, 0, 230, 1, 540, -21.6, 756.0, 21.6, 19.44, 'LATERAL', 600, 250, 110, 520, 200, 8, 'IP55', 45, 'aw_lat_500');

-- AWL1000, painted, 230 V, side unit, nominal 1000 W at 300 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL1000-230', 'N', 100, 0, 0, 230, 3, 620, -24.8, 868.0, 24.8, 22.32, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230', 'N', 150, 0, 0, 230, 3, 750, -30.0, 1050.0, 30.0, 27.0, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230', 'N', 200, 0, 0, 230, 3, 850, -34.0, 1190.0, 34.0, 30.6, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230', 'N', 300, 0, 0, 230, 3, 1000, -40.0, 1400.0, 40.0, 36.0, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230', 'N', 400, 0, 0, 230, 3, 1060, -42.4, 1484.0, 42.4, 38.16, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230', 'N', 500, 0, 0, 230, 3, 1100, -44.0, 1540.0, 44.0, 39.6, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000');

-- AWL1500, painted, 230 V, side unit, nominal 1500 W at 400 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL1500-230', 'N', 200, 0, 0, 230, 5, 1120, -44.8, 1568.0, 44.8, 40.32, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-230', 'N', 300, 0, 0, 230, 5, 1330, -53.2, 1862.0, 53.2, 47.88, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-230', 'N', 400, 0, 0, 230, 5, 1500, -60.0, 2100.0, 60.0, 54.0, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-230', 'N', 500, 0, 0, 230, 5, 1570, -62.8, 2198.0, 62.8, 56.52, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-230', 'N', 600, 0, 0, 230, 5, 1620, -64.8, 2268.0, 64.8, 58.32, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500');

-- AWL2500, painted, 230 V, side unit, nominal 2500 W at 500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL2500-230', 'N', 300, 0, 0, 230, 7, 2020, -80.8, 2828.0, 80.8, 72.72, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230', 'N', 400, 0, 0, 230, 7, 2270, -90.8, 3178.0, 90.8, 81.72, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230', 'N', 500, 0, 0, 230, 7, 2500, -100.0, 3500.0, 100.0, 90.0, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230', 'N', 600, 0, 0, 230, 7, 2590, -103.6, 3626.0, 103.6, 93.24, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230', 'N', 700, 0, 0, 230, 7, 2670, -106.8, 3738.0, 106.8, 96.12, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230', 'N', 800, 0, 0, 230, 7, 2730, -109.2, 3822.0, 109.2, 98.28, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500');

-- AWL4000, painted, 230 V, side unit, nominal 4000 W at 800 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL4000-230', 'N', 500, 0, 0, 230, 8, 3290, -131.6, 4606.0, 131.6, 118.44, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230', 'N', 600, 0, 0, 230, 8, 3550, -142.0, 4970.0, 142.0, 127.8, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230', 'N', 700, 0, 0, 230, 8, 3770, -150.8, 5278.0, 150.8, 135.72, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230', 'N', 800, 0, 0, 230, 8, 4000, -160.0, 5600.0, 160.0, 144.0, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230', 'N', 1000, 0, 0, 230, 8, 4180, -167.2, 5852.0, 167.2, 150.48, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230', 'N', 1500, 0, 0, 230, 8, 4470, -178.8, 6258.0, 178.8, 160.92, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000');

-- AWL6000, painted, 230 V, side unit, nominal 6000 W at 1000 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL6000-230', 'N', 800, 0, 0, 230, 9, 5450, -218.0, 7630.0, 218.0, 196.2, 'LATERAL', 1600, 450, 230, 1470, 390, 32, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-230', 'N', 1000, 0, 0, 230, 9, 6000, -240.0, 8400.0, 240.0, 216.0, 'LATERAL', 1600, 450, 230, 1470, 390, 32, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-230', 'N', 1500, 0, 0, 230, 9, 6480, -259.2, 9072.0, 259.2, 233.28, 'LATERAL', 1600, 450, 230, 1470, 390, 32, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-230', 'N', 2000, 0, 0, 230, 9, 6780, -271.2, 9492.0, 271.2, 244.08, 'LATERAL', 1600, 450, 230, 1470, 390, 32, 'IP55', 58, 'aw_lat_6000');

-- AWL8000, painted, 230 V, side unit, nominal 8000 W at 1500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL8000-230', 'N', 1500, 0, 0, 230, 10, 8000, -320.0, 11200.0, 320.0, 288.0, 'LATERAL', 1800, 500, 250, 1660, 440, 40, 'IP55', 60, 'aw_lat_8000'),
  ('AWL8000-230', 'N', 2000, 0, 0, 230, 10, 8480, -339.2, 11872.0, 339.2, 305.28, 'LATERAL', 1800, 500, 250, 1660, 440, 40, 'IP55', 60, 'aw_lat_8000');

-- AWL500, painted, 400 V, side unit, nominal 500 W at 200 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL500-400', 'N', 100, 0, 0, 400, 1, 380, -15.2, 532.0, 15.2, 13.68, 'LATERAL', 600, 250, 110, 520, 200, 8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-400', 'N', 150, 0, 0, 400, 1, 440, -17.6, 616.0, 17.6, 15.84, 'LATERAL', 600, 250, 110, 520, 200, 8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-400', 'N', 200, 0, 0, 400, 1, 500, -20.0, 700.0, 20.0, 18.0, 'LATERAL', 600, 250, 110, 520, 200, 8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-400', 'N', 300, 0, 0, 400, 1, 540, -21.6, 756.0, 21.6, 19.44, 'LATERAL', 600, 250, 110, 520, 200, 8, 'IP55', 45, 'aw_lat_500');

-- AWL1000, painted, 400 V, side unit, nominal 1000 W at 300 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL1000-400', 'N', 100, 0, 0, 400, 3, 620, -24.8, 868.0, 24.8, 22.32, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400', 'N', 150, 0, 0, 400, 3, 750, -30.0, 1050.0, 30.0, 27.0, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400', 'N', 200, 0, 0, 400, 3, 850, -34.0, 1190.0, 34.0, 30.6, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400', 'N', 300, 0, 0, 400, 3, 1000, -40.0, 1400.0, 40.0, 36.0, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400', 'N', 400, 0, 0, 400, 3, 1060, -42.4, 1484.0, 42.4, 38.16, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400', 'N', 500, 0, 0, 400, 3, 1100, -44.0, 1540.0, 44.0, 39.6, 'LATERAL', 750, 300, 130, 660, 240, 11, 'IP55', 47, 'aw_lat_1000');

-- AWL1500, painted, 400 V, side unit, nominal 1500 W at 400 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL1500-400', 'N', 200, 0, 0, 400, 5, 1120, -44.8, 1568.0, 44.8, 40.32, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-400', 'N', 300, 0, 0, 400, 5, 1330, -53.2, 1862.0, 53.2, 47.88, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-400', 'N', 400, 0, 0, 400, 5, 1500, -60.0, 2100.0, 60.0, 54.0, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-400', 'N', 500, 0, 0, 400, 5, 1570, -62.8, 2198.0, 62.8, 56.52, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-400', 'N', 600, 0, 0, 400, 5, 1620, -64.8, 2268.0, 64.8, 58.32, 'LATERAL', 900, 320, 150, 800, 260, 14, 'IP55', 49, 'aw_lat_1500');

-- AWL2500, painted, 400 V, side unit, nominal 2500 W at 500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL2500-400', 'N', 300, 0, 0, 400, 7, 2020, -80.8, 2828.0, 80.8, 72.72, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400', 'N', 400, 0, 0, 400, 7, 2270, -90.8, 3178.0, 90.8, 81.72, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400', 'N', 500, 0, 0, 400, 7, 2500, -100.0, 3500.0, 100.0, 90.0, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400', 'N', 600, 0, 0, 400, 7, 2590, -103.6, 3626.0, 103.6, 93.24, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400', 'N', 700, 0, 0, 400, 7, 2670, -106.8, 3738.0, 106.8, 96.12, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400', 'N', 800, 0, 0, 400, 7, 2730, -109.2, 3822.0, 109.2, 98.28, 'LATERAL', 1100, 360, 170, 990, 300, 19, 'IP55', 52, 'aw_lat_2500');

-- AWL4000, painted, 400 V, side unit, nominal 4000 W at 800 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL4000-400', 'N', 500, 0, 0, 400, 8, 3290, -131.6, 4606.0, 131.6, 118.44, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400', 'N', 600, 0, 0, 400, 8, 3550, -142.0, 4970.0, 142.0, 127.8, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400', 'N', 700, 0, 0, 400, 8, 3770, -150.8, 5278.0, 150.8, 135.72, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400', 'N', 800, 0, 0, 400, 8, 4000, -160.0, 5600.0, 160.0, 144.0, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400', 'N', 1000, 0, 0, 400, 8, 4180, -167.2, 5852.0, 167.2, 150.48, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400', 'N', 1500, 0, 0, 400, 8, 4470, -178.8, 6258.0, 178.8, 160.92, 'LATERAL', 1350, 400, 200, 1230, 340, 25, 'IP55', 55, 'aw_lat_4000');

-- AWL6000, painted, 400 V, side unit, nominal 6000 W at 1000 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL6000-400', 'N', 800, 0, 0, 400, 9, 5450, -218.0, 7630.0, 218.0, 196.2, 'LATERAL', 1600, 450, 230, 1470, 390, 32, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-400', 'N', 1000, 0, 0, 400, 9, 6000, -240.0, 8400.0, 240.0, 216.0, 'LATERAL', 1600, 450, 230, 1470, 390, 32, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-400', 'N', 1500, 0, 0, 400, 9, 6480, -259.2, 9072.0, 259.2, 233.28, 'LATERAL', 1600, 450, 230, 1470, 390, 32, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-400', 'N', 2000, 0, 0, 400, 9, 6780, -271.2, 9492.0, 271.2, 244.08, 'LATERAL', 1600, 450, 230, 1470, 390, 32, 'IP55', 58, 'aw_lat_6000');

-- AWL8000, painted, 400 V, side unit, nominal 8000 W at 1500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL8000-400', 'N', 1500, 0, 0, 400, 10, 8000, -320.0, 11200.0, 320.0, 288.0, 'LATERAL', 1800, 500, 250, 1660, 440, 40, 'IP55', 60, 'aw_lat_8000'),
  ('AWL8000-400', 'N', 2000, 0, 0, 400, 10, 8480, -339.2, 11872.0, 339.2, 305.28, 'LATERAL', 1800, 500, 250, 1660, 440, 40, 'IP55', 60, 'aw_lat_8000');

-- AWL500, stainless, 230 V, side unit, nominal 500 W at 200 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL500-230X', 'N', 100, -1, 0, 230, 1, 380, -15.2, 532.0, 15.2, 13.68, 'LATERAL', 600, 250, 110, 520, 200, 8.8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-230X', 'N', 150, -1, 0, 230, 1, 440, -17.6, 616.0, 17.6, 15.84, 'LATERAL', 600, 250, 110, 520, 200, 8.8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-230X', 'N', 200, -1, 0, 230, 1, 500, -20.0, 700.0, 20.0, 18.0, 'LATERAL', 600, 250, 110, 520, 200, 8.8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-230X', 'N', 300, -1, 0, 230, 1, 540, -21.6, 756.0, 21.6, 19.44, 'LATERAL', 600, 250, 110, 520, 200, 8.8, 'IP55', 45, 'aw_lat_500');

-- AWL1000, stainless, 230 V, side unit, nominal 1000 W at 300 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL1000-230X', 'N', 100, -1, 0, 230, 3, 620, -24.8, 868.0, 24.8, 22.32, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230X', 'N', 150, -1, 0, 230, 3, 750, -30.0, 1050.0, 30.0, 27.0, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230X', 'N', 200, -1, 0, 230, 3, 850, -34.0, 1190.0, 34.0, 30.6, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230X', 'N', 300, -1, 0, 230, 3, 1000, -40.0, 1400.0, 40.0, 36.0, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230X', 'N', 400, -1, 0, 230, 3, 1060, -42.4, 1484.0, 42.4, 38.16, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-230X', 'N', 500, -1, 0, 230, 3, 1100, -44.0, 1540.0, 44.0, 39.6, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000');

-- AWL1500, stainless, 230 V, side unit, nominal 1500 W at 400 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL1500-230X', 'N', 200, -1, 0, 230, 5, 1120, -44.8, 1568.0, 44.8, 40.32, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-230X', 'N', 300, -1, 0, 230, 5, 1330, -53.2, 1862.0, 53.2, 47.88, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-230X', 'N', 400, -1, 0, 230, 5, 1500, -60.0, 2100.0, 60.0, 54.0, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-230X', 'N', 500, -1, 0, 230, 5, 1570, -62.8, 2198.0, 62.8, 56.52, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-230X', 'N', 600, -1, 0, 230, 5, 1620, -64.8, 2268.0, 64.8, 58.32, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500');

-- AWL2500, stainless, 230 V, side unit, nominal 2500 W at 500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL2500-230X', 'N', 300, -1, 0, 230, 7, 2020, -80.8, 2828.0, 80.8, 72.72, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230X', 'N', 400, -1, 0, 230, 7, 2270, -90.8, 3178.0, 90.8, 81.72, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230X', 'N', 500, -1, 0, 230, 7, 2500, -100.0, 3500.0, 100.0, 90.0, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230X', 'N', 600, -1, 0, 230, 7, 2590, -103.6, 3626.0, 103.6, 93.24, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230X', 'N', 700, -1, 0, 230, 7, 2670, -106.8, 3738.0, 106.8, 96.12, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-230X', 'N', 800, -1, 0, 230, 7, 2730, -109.2, 3822.0, 109.2, 98.28, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500');

-- AWL4000, stainless, 230 V, side unit, nominal 4000 W at 800 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL4000-230X', 'N', 500, -1, 0, 230, 8, 3290, -131.6, 4606.0, 131.6, 118.44, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230X', 'N', 600, -1, 0, 230, 8, 3550, -142.0, 4970.0, 142.0, 127.8, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230X', 'N', 700, -1, 0, 230, 8, 3770, -150.8, 5278.0, 150.8, 135.72, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230X', 'N', 800, -1, 0, 230, 8, 4000, -160.0, 5600.0, 160.0, 144.0, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230X', 'N', 1000, -1, 0, 230, 8, 4180, -167.2, 5852.0, 167.2, 150.48, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-230X', 'N', 1500, -1, 0, 230, 8, 4470, -178.8, 6258.0, 178.8, 160.92, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000');

-- AWL6000, stainless, 230 V, side unit, nominal 6000 W at 1000 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL6000-230X', 'N', 800, -1, 0, 230, 9, 5450, -218.0, 7630.0, 218.0, 196.2, 'LATERAL', 1600, 450, 230, 1470, 390, 35.2, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-230X', 'N', 1000, -1, 0, 230, 9, 6000, -240.0, 8400.0, 240.0, 216.0, 'LATERAL', 1600, 450, 230, 1470, 390, 35.2, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-230X', 'N', 1500, -1, 0, 230, 9, 6480, -259.2, 9072.0, 259.2, 233.28, 'LATERAL', 1600, 450, 230, 1470, 390, 35.2, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-230X', 'N', 2000, -1, 0, 230, 9, 6780, -271.2, 9492.0, 271.2, 244.08, 'LATERAL', 1600, 450, 230, 1470, 390, 35.2, 'IP55', 58, 'aw_lat_6000');

-- AWL8000, stainless, 230 V, side unit, nominal 8000 W at 1500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL8000-230X', 'N', 1500, -1, 0, 230, 10, 8000, -320.0, 11200.0, 320.0, 288.0, 'LATERAL', 1800, 500, 250, 1660, 440, 44.0, 'IP55', 60, 'aw_lat_8000'),
  ('AWL8000-230X', 'N', 2000, -1, 0, 230, 10, 8480, -339.2, 11872.0, 339.2, 305.28, 'LATERAL', 1800, 500, 250, 1660, 440, 44.0, 'IP55', 60, 'aw_lat_8000');

-- AWL500, stainless, 400 V, side unit, nominal 500 W at 200 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL500-400X', 'N', 100, -1, 0, 400, 1, 380, -15.2, 532.0, 15.2, 13.68, 'LATERAL', 600, 250, 110, 520, 200, 8.8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-400X', 'N', 150, -1, 0, 400, 1, 440, -17.6, 616.0, 17.6, 15.84, 'LATERAL', 600, 250, 110, 520, 200, 8.8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-400X', 'N', 200, -1, 0, 400, 1, 500, -20.0, 700.0, 20.0, 18.0, 'LATERAL', 600, 250, 110, 520, 200, 8.8, 'IP55', 45, 'aw_lat_500'),
  ('AWL500-400X', 'N', 300, -1, 0, 400, 1, 540, -21.6, 756.0, 21.6, 19.44, 'LATERAL', 600, 250, 110, 520, 200, 8.8, 'IP55', 45, 'aw_lat_500');

-- AWL1000, stainless, 400 V, side unit, nominal 1000 W at 300 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL1000-400X', 'N', 100, -1, 0, 400, 3, 620, -24.8, 868.0, 24.8, 22.32, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400X', 'N', 150, -1, 0, 400, 3, 750, -30.0, 1050.0, 30.0, 27.0, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400X', 'N', 200, -1, 0, 400, 3, 850, -34.0, 1190.0, 34.0, 30.6, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400X', 'N', 300, -1, 0, 400, 3, 1000, -40.0, 1400.0, 40.0, 36.0, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400X', 'N', 400, -1, 0, 400, 3, 1060, -42.4, 1484.0, 42.4, 38.16, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000'),
  ('AWL1000-400X', 'N', 500, -1, 0, 400, 3, 1100, -44.0, 1540.0, 44.0, 39.6, 'LATERAL', 750, 300, 130, 660, 240, 12.1, 'IP55', 47, 'aw_lat_1000');

-- AWL1500, stainless, 400 V, side unit, nominal 1500 W at 400 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL1500-400X', 'N', 200, -1, 0, 400, 5, 1120, -44.8, 1568.0, 44.8, 40.32, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-400X', 'N', 300, -1, 0, 400, 5, 1330, -53.2, 1862.0, 53.2, 47.88, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-400X', 'N', 400, -1, 0, 400, 5, 1500, -60.0, 2100.0, 60.0, 54.0, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-400X', 'N', 500, -1, 0, 400, 5, 1570, -62.8, 2198.0, 62.8, 56.52, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500'),
  ('AWL1500-400X', 'N', 600, -1, 0, 400, 5, 1620, -64.8, 2268.0, 64.8, 58.32, 'LATERAL', 900, 320, 150, 800, 260, 15.4, 'IP55', 49, 'aw_lat_1500');

-- AWL2500, stainless, 400 V, side unit, nominal 2500 W at 500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL2500-400X', 'N', 300, -1, 0, 400, 7, 2020, -80.8, 2828.0, 80.8, 72.72, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400X', 'N', 400, -1, 0, 400, 7, 2270, -90.8, 3178.0, 90.8, 81.72, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400X', 'N', 500, -1, 0, 400, 7, 2500, -100.0, 3500.0, 100.0, 90.0, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400X', 'N', 600, -1, 0, 400, 7, 2590, -103.6, 3626.0, 103.6, 93.24, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400X', 'N', 700, -1, 0, 400, 7, 2670, -106.8, 3738.0, 106.8, 96.12, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500'),
  ('AWL2500-400X', 'N', 800, -1, 0, 400, 7, 2730, -109.2, 3822.0, 109.2, 98.28, 'LATERAL', 1100, 360, 170, 990, 300, 20.9, 'IP55', 52, 'aw_lat_2500');

-- AWL4000, stainless, 400 V, side unit, nominal 4000 W at 800 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL4000-400X', 'N', 500, -1, 0, 400, 8, 3290, -131.6, 4606.0, 131.6, 118.44, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400X', 'N', 600, -1, 0, 400, 8, 3550, -142.0, 4970.0, 142.0, 127.8, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400X', 'N', 700, -1, 0, 400, 8, 3770, -150.8, 5278.0, 150.8, 135.72, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400X', 'N', 800, -1, 0, 400, 8, 4000, -160.0, 5600.0, 160.0, 144.0, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400X', 'N', 1000, -1, 0, 400, 8, 4180, -167.2, 5852.0, 167.2, 150.48, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000'),
  ('AWL4000-400X', 'N', 1500, -1, 0, 400, 8, 4470, -178.8, 6258.0, 178.8, 160.92, 'LATERAL', 1350, 400, 200, 1230, 340, 27.5, 'IP55', 55, 'aw_lat_4000');

-- AWL6000, stainless, 400 V, side unit, nominal 6000 W at 1000 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL6000-400X', 'N', 800, -1, 0, 400, 9, 5450, -218.0, 7630.0, 218.0, 196.2, 'LATERAL', 1600, 450, 230, 1470, 390, 35.2, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-400X', 'N', 1000, -1, 0, 400, 9, 6000, -240.0, 8400.0, 240.0, 216.0, 'LATERAL', 1600, 450, 230, 1470, 390, 35.2, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-400X', 'N', 1500, -1, 0, 400, 9, 6480, -259.2, 9072.0, 259.2, 233.28, 'LATERAL', 1600, 450, 230, 1470, 390, 35.2, 'IP55', 58, 'aw_lat_6000'),
  ('AWL6000-400X', 'N', 2000, -1, 0, 400, 9, 6780, -271.2, 9492.0, 271.2, 244.08, 'LATERAL', 1600, 450, 230, 1470, 390, 35.2, 'IP55', 58, 'aw_lat_6000');

-- AWL8000, stainless, 400 V, side unit, nominal 8000 W at 1500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWL8000-400X', 'N', 1500, -1, 0, 400, 10, 8000, -320.0, 11200.0, 320.0, 288.0, 'LATERAL', 1800, 500, 250, 1660, 440, 44.0, 'IP55', 60, 'aw_lat_8000'),
  ('AWL8000-400X', 'N', 2000, -1, 0, 400, 10, 8480, -339.2, 11872.0, 339.2, 305.28, 'LATERAL', 1800, 500, 250, 1660, 440, 44.0, 'IP55', 60, 'aw_lat_8000');

-- AWT1000 roof unit: painted, no UL, 230 V only; nominal 1000 W at 500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWT1000-230', 'N', 300, 0, 0, 230, 2, 810, -32.4, 1134.0, 32.4, 29.16, 'TECHO', 550, 400, 300, 450, 300, 15, 'IP55', 48, 'aw_roof_1000'),
  ('AWT1000-230', 'N', 400, 0, 0, 230, 2, 910, -36.4, 1274.0, 36.4, 32.76, 'TECHO', 550, 400, 300, 450, 300, 15, 'IP55', 48, 'aw_roof_1000'),
  ('AWT1000-230', 'N', 500, 0, 0, 230, 2, 1000, -40.0, 1400.0, 40.0, 36.0, 'TECHO', 550, 400, 300, 450, 300, 15, 'IP55', 48, 'aw_roof_1000');

-- AWT1500 roof unit: painted, no UL, 230 V only; nominal 1500 W at 500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWT1500-230', 'N', 300, 0, 0, 230, 4, 1210, -48.4, 1694.0, 48.4, 43.56, 'TECHO', 650, 450, 320, 540, 340, 20, 'IP55', 50, 'aw_roof_1500'),
  ('AWT1500-230', 'N', 400, 0, 0, 230, 4, 1360, -54.4, 1904.0, 54.4, 48.96, 'TECHO', 650, 450, 320, 540, 340, 20, 'IP55', 50, 'aw_roof_1500'),
  ('AWT1500-230', 'N', 500, 0, 0, 230, 4, 1500, -60.0, 2100.0, 60.0, 54.0, 'TECHO', 650, 450, 320, 540, 340, 20, 'IP55', 50, 'aw_roof_1500');

-- AWT2000 roof unit: painted, no UL, 230 V only; nominal 2000 W at 500 l/h.
INSERT INTO INTERCAMBIADORES_AGUA (MODELO, BORRADO, CAUDAL, MATERIALACEROINOXIDABLE, CERTIFICACIONUL, VOLTAJE, ORDEN, Potencia, m, n, Coef1, Coef2, Montaje, Alto, Ancho, Profundo, Alto_Taladro, Ancho_Taladro, Peso, IP, Ruido, MODELO_DIBUJO) VALUES
  ('AWT2000-230', 'N', 300, 0, 0, 230, 6, 1620, -64.8, 2268.0, 64.8, 58.32, 'TECHO', 750, 500, 350, 630, 380, 26, 'IP55', 53, 'aw_roof_2000'),
  ('AWT2000-230', 'N', 400, 0, 0, 230, 6, 1820, -72.8, 2548.0, 72.8, 65.52, 'TECHO', 750, 500, 350, 630, 380, 26, 'IP55', 53, 'aw_roof_2000'),
  ('AWT2000-230', 'N', 500, 0, 0, 230, 6, 2000, -80.0, 2800.0, 80.0, 72.0, 'TECHO', 750, 500, 350, 630, 380, 26, 'IP55', 53, 'aw_roof_2000');

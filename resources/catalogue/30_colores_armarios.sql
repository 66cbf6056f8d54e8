-- Colours offered per kind of material, with their solar absorption.
-- Written by tools/make_catalogue.py: edit the script, not this file.

-- Kind 1: steel sheet and stainless steel; the last row is the unpainted finish.
INSERT INTO COLORES_ARMARIOS (TIPO_MATERIAL, ORDEN, color_r, color_g, color_b, color_name, color_ral, color_rgb, solar_coeficient) VALUES
  (1, 1, 203, 208, 204, 'RAL 7035', 'RAL 7035', '203,208,204', 0.5),
  (1, 2, 181, 176, 161, 'RAL 7032', 'RAL 7032', '181,176,161', 0.55),
  (1, 3, 241, 240, 234, 'RAL 9016', 'RAL 9016', '241,240,234', 0.3),
  (1, 4, 241, 236, 225, 'RAL 9010', 'RAL 9010', '241,236,225', 0.3),
  (1, 5, 17, 66, 50, 'RAL 6005', 'RAL 6005', '17,66,50', 0.85),
  (1, 6, 0, 79, 124, 'RAL 5010', 'RAL 5010', '0,79,124', 0.8),
  (1, 7, 192, 192, 192, 'No color', 'No color', '192,192,192', 0.45);

-- Kind 2: polyester.
INSERT INTO COLORES_ARMARIOS (TIPO_MATERIAL, ORDEN, color_r, color_g, color_b, color_name, color_ral, color_rgb, solar_coeficient) VALUES
  (2, 1, 203, 208, 204, 'RAL 7035', 'RAL 7035', '203,208,204', 0.5),
  (2, 2, 181, 176, 161, 'RAL 7032', 'RAL 7032', '181,176,161', 0.55),
  (2, 3, 241, 240, 234, 'RAL 9016', 'RAL 9016', '241,240,234', 0.3);

-- Equipment tree of the dissipated-power page. Texto_IdPanel is the kind of a group;
-- a node's text is string 20000 + ID; line powers are W per unit (ratings for kinds 12, 13).
-- Written by tools/make_catalogue.py: edit the script, not this file.

-- Top-level groups 1001-1014, each with its kind (Texto_IdPanel).
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1001, 0, 0, 0, 'Miniature circuit breakers', '{425;Quantity}', '{455;Dissipated power}', 80, NULL, NULL, NULL, NULL, 1, NULL, 21001, NULL, 'pd_mcb.jpg'),
  (1002, 0, 0, 0, 'Moulded-case breakers', '{425;Quantity}', '{455;Dissipated power}', 80, NULL, NULL, NULL, NULL, 2, NULL, 21002, NULL, 'pd_mccb.jpg'),
  (1003, 0, 0, 0, 'Fuses', '{425;Quantity}', '{455;Dissipated power}', 80, NULL, NULL, NULL, NULL, 3, NULL, 21003, NULL, 'pd_fuse.jpg'),
  (1004, 0, 0, 0, 'Contactors', '{425;Quantity}', '{455;Dissipated power}', 70, '230 V', NULL, NULL, NULL, 4, NULL, 21004, NULL, 'pd_contactor.jpg'),
  (1005, 0, 0, 0, 'Relays and timers', '{425;Quantity}', '{455;Dissipated power}', 70, '230 V', NULL, NULL, NULL, 5, NULL, 21005, NULL, 'pd_relay.jpg'),
  (1006, 0, 0, 0, 'Motor protection', '{425;Quantity}', '{455;Dissipated power}', 80, NULL, NULL, NULL, NULL, 6, NULL, 21006, NULL, 'pd_motor_protection.jpg'),
  (1007, 0, 0, 0, 'Frequency drives', '{425;Quantity}', '{455;Dissipated power}', 100, NULL, NULL, NULL, NULL, 7, NULL, 21007, NULL, 'pd_drive.jpg'),
  (1008, 0, 0, 0, 'PLC and I/O', '{425;Quantity}', '{455;Dissipated power}', 100, NULL, NULL, NULL, NULL, 8, NULL, 21008, NULL, 'pd_plc.jpg'),
  (1009, 0, 0, 0, 'Power supplies by rating', '{425;Quantity}', '{20001;rating in VA}', 90, NULL, NULL, NULL, NULL, 13, NULL, 21009, NULL, 'pd_power_supply.jpg'),
  (1010, 0, 0, 0, 'Transformers', NULL, NULL, 100, NULL, NULL, NULL, NULL, 12, NULL, 21010, NULL, 'pd_transformer.jpg'),
  (1011, 0, 0, 0, 'Electronics and communication', '{425;Quantity}', '{455;Dissipated power}', 100, NULL, NULL, NULL, NULL, 10, NULL, 21011, NULL, 'pd_electronics.jpg'),
  (1012, 0, 0, 0, 'Lighting and internal fans', '{425;Quantity}', '{455;Dissipated power}', 50, NULL, NULL, NULL, NULL, 11, NULL, 21012, NULL, 'pd_lighting.jpg'),
  (1013, 0, 0, 0, 'Small devices, 1 W each', '{425;Quantity}', '{455;Dissipated power}', 100, NULL, NULL, NULL, NULL, 14, NULL, 21013, NULL, 'pd_small_devices.jpg'),
  (1014, 0, 0, 0, 'Other equipment', '{425;Quantity}', '{455;Dissipated power}', 100, NULL, NULL, NULL, NULL, 19, NULL, 21014, NULL, 'pd_other.jpg');

-- Miniature circuit breakers: loss of one unit in W.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1101, 1001, 1, 0, 'MCB 1P 6-16 A', '0', '2.2', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21101, NULL, 'pd_mcb.jpg'),
  (1102, 1001, 1, 0, 'MCB 1P 20-32 A', '0', '3.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21102, NULL, 'pd_mcb.jpg'),
  (1103, 1001, 1, 0, 'MCB 1P+N 16 A', '0', '3', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21103, NULL, 'pd_mcb.jpg'),
  (1104, 1001, 1, 0, 'MCB 3P 16 A', '0', '6.6', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21104, NULL, 'pd_mcb.jpg'),
  (1105, 1001, 1, 0, 'MCB 3P 32 A', '0', '10.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21105, NULL, 'pd_mcb.jpg'),
  (1106, 1001, 1, 0, 'MCB 3P 63 A', '0', '19', NULL, NULL, 'INTEGER', NULL, NULL, 0, 6, 21106, NULL, 'pd_mcb.jpg');

-- Moulded-case breakers: loss of one unit in W.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1201, 1002, 1, 0, 'MCCB 100 A', '0', '22', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21201, NULL, 'pd_mccb.jpg'),
  (1202, 1002, 1, 0, 'MCCB 160 A', '0', '32', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21202, NULL, 'pd_mccb.jpg'),
  (1203, 1002, 1, 0, 'MCCB 250 A', '0', '48', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21203, NULL, 'pd_mccb.jpg'),
  (1204, 1002, 1, 0, 'MCCB 400 A', '0', '75', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21204, NULL, 'pd_mccb.jpg'),
  (1205, 1002, 1, 0, 'MCCB 630 A', '0', '115', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21205, NULL, 'pd_mccb.jpg');

-- Fuses: loss of one unit in W.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1301, 1003, 1, 0, 'Fuse 10x38 16 A', '0', '1.6', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21301, NULL, 'pd_fuse.jpg'),
  (1302, 1003, 1, 0, 'Fuse 14x51 32 A', '0', '3', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21302, NULL, 'pd_fuse.jpg'),
  (1303, 1003, 1, 0, 'Fuse NH00 100 A', '0', '7.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21303, NULL, 'pd_fuse.jpg'),
  (1304, 1003, 1, 0, 'Fuse NH1 200 A', '0', '16', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21304, NULL, 'pd_fuse.jpg'),
  (1305, 1003, 1, 0, 'Fuse NH2 400 A', '0', '32', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21305, NULL, 'pd_fuse.jpg');

-- Contactors: directly under their group, which carries the supply voltage.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1401, 1004, 1, 0, 'Contactor 9 A', '0', '2.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21401, NULL, 'pd_contactor.jpg'),
  (1402, 1004, 1, 0, 'Contactor 18 A', '0', '4', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21402, NULL, 'pd_contactor.jpg'),
  (1403, 1004, 1, 0, 'Contactor 32 A', '0', '7', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21403, NULL, 'pd_contactor.jpg'),
  (1404, 1004, 1, 0, 'Contactor 65 A', '0', '14', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21404, NULL, 'pd_contactor.jpg'),
  (1405, 1004, 1, 0, 'Contactor 115 A', '0', '25', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21405, NULL, 'pd_contactor.jpg');

-- Relays and timers: directly under their group, which carries the supply voltage.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1501, 1005, 1, 0, 'Interface relay', '0', '0.8', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21501, NULL, 'pd_relay.jpg'),
  (1502, 1005, 1, 0, 'Power relay', '0', '1.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21502, NULL, 'pd_relay.jpg'),
  (1503, 1005, 1, 0, 'Timer', '0', '2', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21503, NULL, 'pd_relay.jpg'),
  (1504, 1005, 1, 0, 'Safety relay', '0', '3', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21504, NULL, 'pd_relay.jpg'),
  (1505, 1005, 1, 0, 'Monitoring relay', '0', '2', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21505, NULL, 'pd_relay.jpg');

-- Motor protection: loss of one unit in W.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1601, 1006, 1, 0, 'Motor circuit breaker up to 4 A', '0', '3', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21601, NULL, 'pd_motor_protection.jpg'),
  (1602, 1006, 1, 0, 'Motor circuit breaker up to 10 A', '0', '5.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21602, NULL, 'pd_motor_protection.jpg'),
  (1603, 1006, 1, 0, 'Motor circuit breaker up to 32 A', '0', '9', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21603, NULL, 'pd_motor_protection.jpg'),
  (1604, 1006, 1, 0, 'Overload relay', '0', '2.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21604, NULL, 'pd_motor_protection.jpg'),
  (1605, 1006, 1, 0, 'Soft starter 30 A', '0', '12', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21605, NULL, 'pd_motor_protection.jpg'),
  (1606, 1006, 1, 0, 'Soft starter 75 A', '0', '25', NULL, NULL, 'INTEGER', NULL, NULL, 0, 6, 21606, NULL, 'pd_motor_protection.jpg');

-- Frequency drives: loss of one unit in W.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1701, 1007, 1, 0, 'Drive 0.75 kW', '0', '35', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21701, NULL, 'pd_drive.jpg'),
  (1702, 1007, 1, 0, 'Drive 1.5 kW', '0', '55', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21702, NULL, 'pd_drive.jpg'),
  (1703, 1007, 1, 0, 'Drive 3 kW', '0', '95', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21703, NULL, 'pd_drive.jpg'),
  (1704, 1007, 1, 0, 'Drive 5.5 kW', '0', '160', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21704, NULL, 'pd_drive.jpg'),
  (1705, 1007, 1, 0, 'Drive 7.5 kW', '0', '210', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21705, NULL, 'pd_drive.jpg'),
  (1706, 1007, 1, 0, 'Drive 11 kW', '0', '300', NULL, NULL, 'INTEGER', NULL, NULL, 0, 6, 21706, NULL, 'pd_drive.jpg'),
  (1707, 1007, 1, 0, 'Drive 15 kW', '0', '400', NULL, NULL, 'INTEGER', NULL, NULL, 0, 7, 21707, NULL, 'pd_drive.jpg'),
  (1708, 1007, 1, 0, 'Drive 22 kW', '0', '580', NULL, NULL, 'INTEGER', NULL, NULL, 0, 8, 21708, NULL, 'pd_drive.jpg'),
  (1709, 1007, 1, 0, 'Drive 30 kW', '0', '780', NULL, NULL, 'INTEGER', NULL, NULL, 0, 9, 21709, NULL, 'pd_drive.jpg'),
  (1710, 1007, 1, 0, 'Drive 45 kW', '0', '1150', NULL, NULL, 'INTEGER', NULL, NULL, 0, 10, 21710, NULL, 'pd_drive.jpg'),
  (1711, 1007, 1, 0, 'Drive 55 kW', '0', '1400', NULL, NULL, 'INTEGER', NULL, NULL, 0, 11, 21711, NULL, 'pd_drive.jpg'),
  (1712, 1007, 1, 0, 'Drive 75 kW', '0', '1900', NULL, NULL, 'INTEGER', NULL, NULL, 0, 12, 21712, NULL, 'pd_drive.jpg');

-- PLC and I/O: loss of one unit in W.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1801, 1008, 1, 0, 'Compact PLC', '0', '8', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21801, NULL, 'pd_plc.jpg'),
  (1802, 1008, 1, 0, 'CPU', '0', '12', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21802, NULL, 'pd_plc.jpg'),
  (1803, 1008, 1, 0, 'Digital I/O 16 channels', '0', '3', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21803, NULL, 'pd_plc.jpg'),
  (1804, 1008, 1, 0, 'Analog I/O 4 channels', '0', '3.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21804, NULL, 'pd_plc.jpg'),
  (1805, 1008, 1, 0, 'Communication module', '0', '3.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21805, NULL, 'pd_plc.jpg'),
  (1806, 1008, 1, 0, 'Remote I/O head', '0', '5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 6, 21806, NULL, 'pd_plc.jpg'),
  (1807, 1008, 1, 0, 'Safety controller', '0', '10', NULL, NULL, 'INTEGER', NULL, NULL, 0, 7, 21807, NULL, 'pd_plc.jpg');

-- Power supplies: Potencia is the rating in VA, the loss follows from it.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (1901, 1009, 1, 0, 'Power supply 60 VA', '0', '60', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 21901, NULL, 'pd_power_supply.jpg'),
  (1902, 1009, 1, 0, 'Power supply 120 VA', '0', '120', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 21902, NULL, 'pd_power_supply.jpg'),
  (1903, 1009, 1, 0, 'Power supply 240 VA', '0', '240', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 21903, NULL, 'pd_power_supply.jpg'),
  (1904, 1009, 1, 0, 'Power supply 480 VA', '0', '480', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 21904, NULL, 'pd_power_supply.jpg'),
  (1905, 1009, 1, 0, 'Power supply 960 VA', '0', '960', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 21905, NULL, 'pd_power_supply.jpg'),
  (1906, 1009, 1, 0, 'Power supply (enter the VA rating)', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', NULL, 0, 6, 21906, NULL, 'pd_power_supply.jpg');

-- Transformers: single-phase (rating in VA) and three-phase (rating in kVA) subgroups.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (2001, 1010, 0, 0, 'Single-phase transformers', '{447;number of transformers}', '{448;rating in VA}', 100, NULL, NULL, NULL, NULL, 0, NULL, 22001, NULL, 'pd_transformer.jpg'),
  (2002, 1010, 0, 0, 'Three-phase transformers', '{447;number of transformers}', '{6813;rating in kVA}', 100, NULL, NULL, NULL, NULL, 0, NULL, 22002, NULL, 'pd_transformer.jpg');

-- Single-phase transformers: the user enters the rating.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (2011, 2001, 1, 0, 'Control transformer 400/230 V', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', NULL, 0, 1, 22011, NULL, 'pd_transformer.jpg'),
  (2012, 2001, 1, 0, 'Safety transformer 230/24 V', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', NULL, 0, 2, 22012, NULL, 'pd_transformer.jpg');

-- Three-phase transformers: the user enters the rating.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (2021, 2002, 1, 0, 'Isolating transformer 400/400 V', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', NULL, 0, 11, 22021, NULL, 'pd_transformer.jpg'),
  (2022, 2002, 1, 0, 'Transformer 400/230 V', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', NULL, 0, 12, 22022, NULL, 'pd_transformer.jpg');

-- Electronics and communication: loss of one unit in W.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (2101, 1011, 1, 0, 'HMI 7"', '0', '10', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 22101, NULL, 'pd_electronics.jpg'),
  (2102, 1011, 1, 0, 'HMI 12"', '0', '22', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 22102, NULL, 'pd_electronics.jpg'),
  (2103, 1011, 1, 0, 'Industrial PC', '0', '60', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 22103, NULL, 'pd_electronics.jpg'),
  (2104, 1011, 1, 0, 'Ethernet switch', '0', '6', NULL, NULL, 'INTEGER', NULL, NULL, 0, 4, 22104, NULL, 'pd_electronics.jpg'),
  (2105, 1011, 1, 0, 'Router', '0', '8', NULL, NULL, 'INTEGER', NULL, NULL, 0, 5, 22105, NULL, 'pd_electronics.jpg'),
  (2106, 1011, 1, 0, 'Energy meter', '0', '2', NULL, NULL, 'INTEGER', NULL, NULL, 0, 6, 22106, NULL, 'pd_electronics.jpg'),
  (2107, 1011, 1, 0, 'Network analyser', '0', '6', NULL, NULL, 'INTEGER', NULL, NULL, 0, 7, 22107, NULL, 'pd_electronics.jpg'),
  (2108, 1011, 1, 0, 'Signal converter', '0', '1.5', NULL, NULL, 'INTEGER', NULL, NULL, 0, 8, 22108, NULL, 'pd_electronics.jpg');

-- Lighting and internal fans: loss of one unit in W.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (2201, 1012, 1, 0, 'LED lamp', '0', '8', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 22201, NULL, 'pd_lighting.jpg'),
  (2202, 1012, 1, 0, 'Fluorescent lamp 18 W', '0', '22', NULL, NULL, 'INTEGER', NULL, NULL, 0, 2, 22202, NULL, 'pd_lighting.jpg'),
  (2203, 1012, 1, 0, 'Circulation fan', '0', '15', NULL, NULL, 'INTEGER', NULL, NULL, 0, 3, 22203, NULL, 'pd_lighting.jpg');

-- Small devices: 1 W each, the power cell is not read.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (2301, 1013, 1, 0, 'Terminals, indicators and push buttons', '0', '1', NULL, NULL, 'INTEGER', NULL, NULL, 0, 1, 22301, NULL, 'pd_small_devices.jpg');

-- Other equipment: free-text lines, name and power entered by the user.
INSERT INTO TREEVIEW_DISSIPATED_POWER (ID, PARENTID, IMAGEINDEX, EXPANDED, Texto, Qty, Potencia, Coeficiente_Simultaneidad, Coeficiente_Tension, Qty_Tipo, Potencia_Tipo, Descripcion_Tipo, Texto_IdPanel, Qty_Id, Texto_IdString, Descripcion, Foto) VALUES
  (2401, 1014, 1, 0, '', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', 'TEXT', 0, 1, 0, NULL, 'pd_other.jpg'),
  (2402, 1014, 1, 0, '', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', 'TEXT', 0, 2, 0, NULL, 'pd_other.jpg'),
  (2403, 1014, 1, 0, '', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', 'TEXT', 0, 3, 0, NULL, 'pd_other.jpg'),
  (2404, 1014, 1, 0, '', '0', '0', NULL, NULL, 'INTEGER', 'INTEGER', 'TEXT', 0, 4, 0, NULL, 'pd_other.jpg');

-- Weather stations: design extremes (°C), maximum relative humidity (%), maximum global
-- horizontal radiation (W/m2) and altitude (m). Approximate figures of the cities named.
-- Written by tools/make_catalogue.py: edit the script, not this file.

-- Europe (continent 0).
INSERT INTO KORBANE (CODE, NAME, LATITUDE, LONGITUDE, MAXTEMP, MINTEMP, MAXRELATIVEHUMIDITY, MAXGHR, ALTITUDE, CONTINENT) VALUES
  ('ESMAD', 'Madrid', 40.42, -3.7, 40.0, -6.0, 95.0, 1000.0, 667.0, 0),
  ('GBLON', 'London', 51.51, -0.13, 33.0, -6.0, 100.0, 880.0, 25.0, 0),
  ('FRPAR', 'Paris', 48.86, 2.35, 35.0, -8.0, 100.0, 900.0, 35.0, 0),
  ('DEBER', 'Berlin', 52.52, 13.4, 35.0, -15.0, 100.0, 880.0, 34.0, 0),
  ('ITROM', 'Rome', 41.9, 12.5, 37.0, -3.0, 100.0, 980.0, 21.0, 0),
  ('RUMOW', 'Moscow', 55.76, 37.62, 32.0, -28.0, 100.0, 850.0, 156.0, 0),
  ('SESTO', 'Stockholm', 59.33, 18.07, 30.0, -18.0, 100.0, 820.0, 28.0, 0),
  ('TRIST', 'Istanbul', 41.01, 28.98, 36.0, -4.0, 100.0, 950.0, 39.0, 0),
  ('PTLIS', 'Lisbon', 38.72, -9.14, 38.0, 2.0, 100.0, 980.0, 50.0, 0);

-- Africa (continent 1).
INSERT INTO KORBANE (CODE, NAME, LATITUDE, LONGITUDE, MAXTEMP, MINTEMP, MAXRELATIVEHUMIDITY, MAXGHR, ALTITUDE, CONTINENT) VALUES
  ('EGCAI', 'Cairo', 30.04, 31.24, 43.0, 6.0, 90.0, 1050.0, 23.0, 1),
  ('NGLOS', 'Lagos', 6.52, 3.38, 35.0, 20.0, 100.0, 1000.0, 41.0, 1),
  ('KENBO', 'Nairobi', -1.29, 36.82, 30.0, 8.0, 100.0, 1100.0, 1795.0, 1),
  ('ZAJNB', 'Johannesburg', -26.2, 28.05, 32.0, -2.0, 95.0, 1100.0, 1753.0, 1),
  ('MACAS', 'Casablanca', 33.57, -7.59, 36.0, 4.0, 100.0, 1000.0, 50.0, 1),
  ('SNDKR', 'Dakar', 14.69, -17.44, 38.0, 16.0, 100.0, 1050.0, 24.0, 1);

-- Asia (continent 2).
INSERT INTO KORBANE (CODE, NAME, LATITUDE, LONGITUDE, MAXTEMP, MINTEMP, MAXRELATIVEHUMIDITY, MAXGHR, ALTITUDE, CONTINENT) VALUES
  ('AEDXB', 'Dubai', 25.2, 55.27, 46.0, 11.0, 100.0, 1050.0, 5.0, 2),
  ('SARUH', 'Riyadh', 24.71, 46.68, 47.0, 4.0, 70.0, 1080.0, 612.0, 2),
  ('INBOM', 'Mumbai', 19.08, 72.88, 38.0, 15.0, 100.0, 1000.0, 14.0, 2),
  ('INDEL', 'Delhi', 28.61, 77.21, 45.0, 3.0, 100.0, 1050.0, 216.0, 2),
  ('CNPEK', 'Beijing', 39.9, 116.41, 39.0, -14.0, 100.0, 950.0, 44.0, 2),
  ('CNSHA', 'Shanghai', 31.23, 121.47, 38.0, -4.0, 100.0, 950.0, 4.0, 2),
  ('JPTYO', 'Tokyo', 35.68, 139.69, 36.0, -2.0, 100.0, 950.0, 40.0, 2),
  ('SGSIN', 'Singapore', 1.35, 103.82, 34.0, 22.0, 100.0, 1000.0, 15.0, 2),
  ('RUOVB', 'Novosibirsk', 55.03, 82.92, 33.0, -37.0, 100.0, 850.0, 150.0, 2);

-- Oceania (continent 3).
INSERT INTO KORBANE (CODE, NAME, LATITUDE, LONGITUDE, MAXTEMP, MINTEMP, MAXRELATIVEHUMIDITY, MAXGHR, ALTITUDE, CONTINENT) VALUES
  ('AUSYD', 'Sydney', -33.87, 151.21, 40.0, 4.0, 100.0, 1050.0, 58.0, 3),
  ('AUMEL', 'Melbourne', -37.81, 144.96, 41.0, 1.0, 100.0, 1000.0, 31.0, 3),
  ('AUPER', 'Perth', -31.95, 115.86, 42.0, 2.0, 95.0, 1050.0, 20.0, 3),
  ('AUASP', 'Alice Springs', -23.7, 133.88, 43.0, -3.0, 85.0, 1100.0, 545.0, 3),
  ('NZAKL', 'Auckland', -36.85, 174.76, 28.0, 2.0, 100.0, 1000.0, 26.0, 3);

-- North and Central America (continent 4).
INSERT INTO KORBANE (CODE, NAME, LATITUDE, LONGITUDE, MAXTEMP, MINTEMP, MAXRELATIVEHUMIDITY, MAXGHR, ALTITUDE, CONTINENT) VALUES
  ('USNYC', 'New York', 40.71, -74.01, 35.0, -14.0, 100.0, 950.0, 10.0, 4),
  ('USCHI', 'Chicago', 41.88, -87.63, 35.0, -22.0, 100.0, 950.0, 181.0, 4),
  ('USHOU', 'Houston', 29.76, -95.37, 39.0, -3.0, 100.0, 1000.0, 15.0, 4),
  ('USPHX', 'Phoenix', 33.45, -112.07, 46.0, 0.0, 80.0, 1050.0, 331.0, 4),
  ('CATOR', 'Toronto', 43.65, -79.38, 33.0, -22.0, 100.0, 900.0, 76.0, 4),
  ('MXMEX', 'Mexico City', 19.43, -99.13, 31.0, 1.0, 100.0, 1100.0, 2240.0, 4),
  ('PAPTY', 'Panama City', 8.98, -79.52, 35.0, 21.0, 100.0, 1000.0, 10.0, 4);

-- South America (continent 5).
INSERT INTO KORBANE (CODE, NAME, LATITUDE, LONGITUDE, MAXTEMP, MINTEMP, MAXRELATIVEHUMIDITY, MAXGHR, ALTITUDE, CONTINENT) VALUES
  ('BRSAO', 'São Paulo', -23.55, -46.63, 35.0, 4.0, 100.0, 1050.0, 760.0, 5),
  ('ARBUE', 'Buenos Aires', -34.6, -58.38, 37.0, -1.0, 100.0, 1000.0, 25.0, 5),
  ('CLSCL', 'Santiago', -33.45, -70.67, 35.0, -2.0, 100.0, 1050.0, 570.0, 5),
  ('PELIM', 'Lima', -12.05, -77.04, 31.0, 14.0, 100.0, 950.0, 154.0, 5),
  ('COBOG', 'Bogotá', 4.71, -74.07, 24.0, 2.0, 100.0, 1100.0, 2640.0, 5),
  ('BOLPB', 'La Paz', -16.5, -68.15, 22.0, -6.0, 95.0, 1150.0, 3640.0, 5);

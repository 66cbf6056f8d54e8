-- Catalogue schema (filled in by the catalogue layer).
CREATE TABLE KORBANE (CODE TEXT COLLATE NOCASE, NAME TEXT);

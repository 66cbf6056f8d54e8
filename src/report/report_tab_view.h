#pragma once
// Report viewer: shows its data-logger page (its tab 7).
void selectDataloggerReportPage();

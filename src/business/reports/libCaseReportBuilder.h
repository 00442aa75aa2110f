#pragma once
// Hands the case engine the report builder for its own reports and the settings the display-mode
// editor (called once at start by the report builder's unit).

namespace ordavo {

void InstallCaseReports();

} // namespace ordavo

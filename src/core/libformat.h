#pragma once
// The installation's regional formats: "formatos.ini" (section "formatos") in the "Configura"
// folder may override the process-wide number, currency, date and time formats.
namespace ordavo {

// Reads the sixteen keys of "formatos.ini" into platform::DefaultFormatSettings(), each with its
// current value as default (a missing file or key changes nothing). A separator key takes the first
// character of the text read, or a blank when the text is empty. Called once at start-up, before
// anything is formatted.
void FormatCarregar();

} // namespace ordavo

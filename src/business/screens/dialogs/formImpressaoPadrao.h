#pragma once
// The local print settings ("impressao.ini", section "geral") as behaviour: whether a print the
// program makes by itself is asked, made at once or skipped, and the report library's default page
// format. Errors are reported to the trace facility.
#include <QString>

namespace ordavo {

// The print decision for one kind of document: 0 ask the user, 1 print without asking, 2 do not
// print. `chave` is the kind's key ("imprime_venda", "imprime_cozinha", ...) or empty for the kinds
// without one; `automatico` false (the user is always asked) gives 0 without reading the file.
int PodeImprimir(const QString& chave, bool automatico);

// Loads "formatopadrao" (a page type identifier, "rptInteira" when unknown or empty) as the page
// format that page-format questions offer first.
void SetDefaultPageType();

} // namespace ordavo

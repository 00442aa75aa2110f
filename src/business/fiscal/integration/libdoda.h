#pragma once
// The software house's technical-responsible data of the fiscal documents, from "softhouse.ini"
// (section "UF_" + the issuer's state: "idcsrt", "csrt", "cnpj", "responsavel", "email", "fone").
#include <QString>

namespace doda {
class TDODaDFe;
} // namespace doda

namespace ordavo {

// Sets the component's CSRT settings and the technical-responsible group of every document it
// holds. Failures are reported and the routine returns normally.
void DodaSofthouse(doda::TDODaDFe& componente, const QString& uf);

} // namespace ordavo

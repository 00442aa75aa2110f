#pragma once
// The IBGE codes of the states and municipalities by name, from "municipios_ibge.ini" of the
// settings folder: section "UF_" + state for a state, "UF" + state code + "-" + the municipality's
// name in capitals without accents for a municipality (key "COD_IBGE" in both).
#include <QString>

namespace ordavo {

// The municipality's code ("9999999" abroad, state "EX"); the name and the state asked first
// when `perguntar`. Empty when unknown, blank or cancelled.
QString IbgeCodigoMunicipio(const QString& municipio, const QString& uf, bool perguntar, QString& codigo);
int IbgeCodigoMunicipioInt(const QString& municipio, const QString& uf, bool perguntar);
// The state's two-digit code (state matched in any letter case).
QString IbgeCodigoUF(const QString& uf, bool perguntar, QString& codigo);
int IbgeCodigoUFInt(const QString& uf, bool perguntar);
// The section name of a municipality of the state with IBGE code `codigoUF`.
QString IbgeSecaoMunicipio(const QString& codigoUF, const QString& municipio);

} // namespace ordavo

#pragma once
// The central bank's country codes by country name, from "paises_bacen.ini" of the settings folder
// (one section per country name, key "CODIGO").
#include <QString>

namespace ordavo {

// Every country name, one a line, sorted without regard to case.
void BacenPaisesNomes(QString& nomes);
// The code of the country named exactly `nome` (asked first when `perguntar`); empty when unknown
// or cancelled.
QString BacenCodigoPais(const QString& nome, bool perguntar, QString& codigo);
int BacenCodigoPaisInt(const QString& nome, bool perguntar);

} // namespace ordavo

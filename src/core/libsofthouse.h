#pragma once
// The software house that supplies and supports the installation, read from "softhouse.ini" in
// the "Configura" folder so that an installation is branded and registered by editing that file:
// section "softhouse" (company, telephone, CNPJ, software name, main window heading, promotional
// line) and one section "UF_" + state code per state (the technical responsible of the fiscal
// documents and the state's security code, CSRT, with its identifier).
//
// Every value is trimmed of surrounding blanks; a missing file, section or key gives an empty text,
// which callers take as "not configured".
#include <QString>

namespace ordavo {

// The value of the key in section "softhouse".
QString soft_getvalue(const QString& key);
// The value of the key in section "UF_" + the state code exactly as passed.
QString soft_getvalueuf(const QString& key, const QString& uf);

QString soft_getempresa();
QString soft_gettelefone();
QString soft_getcnpj();
QString soft_getsoftware();
QString soft_gettitulo();
QString soft_gettextopromocional();

QString soft_getidcsrt(const QString& uf);
QString soft_getcsrt(const QString& uf);
QString soft_getcnpjuf(const QString& uf);
QString soft_getresponsavel(const QString& uf);
QString soft_getemail(const QString& uf);
QString soft_getfone(const QString& uf);

} // namespace ordavo

#pragma once
// Reading the answers of the tax authorities: the first direct child of a node with a local name
// (namespace prefixes ignored) and its content as text, integer, decimal or date-time, and an
// attribute. A missing node yields an empty text, 0 or an unset date.
#include <QDateTime>
#include <QString>

namespace doda {

class TDODaXmlNode;

const TDODaXmlNode* DFeNoFilho(const TDODaXmlNode* pai, const QString& nome);
QString DFeNoTexto(const TDODaXmlNode* pai, const char* nome);
int DFeNoInteiro(const TDODaXmlNode* pai, const char* nome);
double DFeNoDecimal(const TDODaXmlNode* pai, const char* nome);
// An unset or 30/12/1899 date reads as unset.
QDateTime DFeNoDataHora(const TDODaXmlNode* pai, const char* nome);
QString DFeNoAtributo(const TDODaXmlNode* no, const char* nome);

} // namespace doda

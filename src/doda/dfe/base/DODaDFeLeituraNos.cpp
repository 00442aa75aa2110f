#include "doda/dfe/base/DODaDFeLeituraNos.h"

#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/base/DODaXmlBase.h"

namespace doda {

const TDODaXmlNode* DFeNoFilho(const TDODaXmlNode* pai, const QString& nome)
{
    return pai ? pai->Filhos().BuscarNomeLocal(nome) : nullptr;
}

QString DFeNoTexto(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(DFeNoFilho(pai, QString::fromLatin1(nome)), tcxTexto).toString();
}

int DFeNoInteiro(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(DFeNoFilho(pai, QString::fromLatin1(nome)), tcxInteiro).toInt();
}

double DFeNoDecimal(const TDODaXmlNode* pai, const char* nome)
{
    return ConteudoDoNo(DFeNoFilho(pai, QString::fromLatin1(nome)), tcxDecimal6).toDouble();
}

QDateTime DFeNoDataHora(const TDODaXmlNode* pai, const char* nome)
{
    const TDODaXmlNode* no = DFeNoFilho(pai, QString::fromLatin1(nome));
    if (!no) return QDateTime();
    const QDateTime d = ConteudoDoNo(no, tcxDataHora).toDateTime();
    return !d.isValid() || d.date() == QDate(1899, 12, 30) ? QDateTime() : d;
}

QString DFeNoAtributo(const TDODaXmlNode* no, const char* nome)
{
    return no ? LerAtributo(no->Atributos().Buscar(QString::fromLatin1(nome))) : QString();
}

} // namespace doda

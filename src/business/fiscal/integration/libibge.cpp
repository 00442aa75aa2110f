#include "business/fiscal/integration/libibge.h"

#include "core/libinifile.h"
#include "core/liblog.h"
#include "core/libtext.h"
#include "ui/libDialogs.h"

namespace ordavo {

namespace {

const QString kIbgeArquivo = QStringLiteral("municipios_ibge.ini");

int IbgeInteiro(const QString& codigo, const char* rotina)
{
    if (codigo.trimmed().isEmpty()) return 0;
    bool ok = false;
    const int r = codigo.trimmed().toInt(&ok);
    if (!ok) {
        TraceError(QStringLiteral("libibge"), QString(), QString::fromLatin1(rotina),
                   QStringLiteral("\"") + codigo + QStringLiteral("\" is not a valid integer value"));
        return 0;
    }
    return r;
}

} // namespace

QString IbgeSecaoMunicipio(const QString& codigoUF, const QString& municipio)
{
    QString nome;
    for (QChar c : TextTiraAcentos(municipio))
        if (c.isLetterOrNumber() || c == u' ' || c == u',' || c == u'-' || c == u'.') nome += c;
    return QStringLiteral("UF") + codigoUF + u'-' + nome.trimmed().toUpper().trimmed();
}

QString IbgeCodigoUF(const QString& uf, bool perguntar, QString& codigo)
{
    codigo.clear();
    QString estado = uf;
    if (perguntar && !DialogInputString(QStringLiteral("Estado"), QStringLiteral("Informe a UF do estado"), uf, estado))
        return codigo;
    if (estado.trimmed().isEmpty()) return codigo;
    codigo = IniLoadString(kIbgeArquivo, QStringLiteral("UF_") + estado.trimmed().toUpper(), QStringLiteral("COD_IBGE"),
                           QString())
                 .trimmed();
    return codigo;
}

int IbgeCodigoUFInt(const QString& uf, bool perguntar)
{
    QString codigo;
    return IbgeInteiro(IbgeCodigoUF(uf, perguntar, codigo), "IbgeCodigoUFInt");
}

QString IbgeCodigoMunicipio(const QString& municipio, const QString& uf, bool perguntar, QString& codigo)
{
    codigo.clear();
    QString nome = municipio;
    QString estado = uf;
    if (perguntar) {
        if (!DialogInputString(QStringLiteral("Município"), QStringLiteral("Informe o nome do município"), municipio, nome))
            return codigo;
        if (!DialogInputString(QStringLiteral("Estado"), QStringLiteral("Informe a UF do estado"), uf, estado))
            return codigo;
    }
    if (nome.trimmed().isEmpty() || estado.trimmed().isEmpty()) return codigo;
    if (estado.trimmed().toUpper() == QLatin1String("EX")) {
        codigo = QStringLiteral("9999999");
        return codigo;
    }
    QString codigoUF;
    IbgeCodigoUF(estado, false, codigoUF);
    codigo = IniLoadString(kIbgeArquivo, IbgeSecaoMunicipio(codigoUF, nome), QStringLiteral("COD_IBGE"), QString()).trimmed();
    return codigo;
}

int IbgeCodigoMunicipioInt(const QString& municipio, const QString& uf, bool perguntar)
{
    QString codigo;
    return IbgeInteiro(IbgeCodigoMunicipio(municipio, uf, perguntar, codigo), "IbgeCodigoMunicipioInt");
}

} // namespace ordavo

#include "business/fiscal/integration/libbacen.h"

#include "core/libinifile.h"
#include "core/liblog.h"
#include "ui/libDialogs.h"

#include <QStringList>

#include <algorithm>

namespace ordavo {

namespace {
const QString kBacenArquivo = QStringLiteral("paises_bacen.ini");
} // namespace

void BacenPaisesNomes(QString& nomes)
{
    QStringList lista = IniSectionList(kBacenArquivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::sort(lista.begin(), lista.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    nomes = lista.join(QStringLiteral("\r\n"));
}

QString BacenCodigoPais(const QString& nome, bool perguntar, QString& codigo)
{
    codigo.clear();
    QString pais = nome;
    if (perguntar && !DialogInputString(QStringLiteral("País"), QStringLiteral("Informe o nome do país"), nome, pais))
        return codigo;
    codigo = IniLoadString(kBacenArquivo, pais, QStringLiteral("CODIGO"), QString());
    return codigo;
}

int BacenCodigoPaisInt(const QString& nome, bool perguntar)
{
    QString codigo;
    BacenCodigoPais(nome, perguntar, codigo);
    if (codigo.trimmed().isEmpty()) return 0;
    bool ok = false;
    const int r = codigo.trimmed().toInt(&ok);
    if (!ok) {
        TraceError(QStringLiteral("libbacen"), QString(), QStringLiteral("BacenCodigoPaisInt"),
                   QStringLiteral("\"") + codigo + QStringLiteral("\" is not a valid integer value"));
        return 0;
    }
    return r;
}

} // namespace ordavo

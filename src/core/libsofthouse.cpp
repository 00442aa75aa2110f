#include "core/libsofthouse.h"

#include "core/libinifile.h"
#include "core/liblog.h"
#include "platform/base/traced.h"

using platform::traced;

namespace ordavo {

namespace {
const QString& FileName()
{
    static const QString name = QStringLiteral("softhouse.ini");
    return name;
}
} // namespace

QString soft_getvalue(const QString& key)
{
    return traced(QString(), [&] {
        return IniLoadString(FileName(), QStringLiteral("softhouse"), key, QString()).trimmed();
    });
}

QString soft_getvalueuf(const QString& key, const QString& uf)
{
    return traced(QString(), [&] {
        return IniLoadString(FileName(), QStringLiteral("UF_") + uf, key, QString()).trimmed();
    });
}

QString soft_getempresa()
{
    return traced(QString(), [&] { return soft_getvalue(QStringLiteral("empresa")); });
}

QString soft_gettelefone()
{
    return traced(QString(), [&] { return soft_getvalue(QStringLiteral("telefone")); });
}

QString soft_getcnpj()
{
    return traced(QString(), [&] { return soft_getvalue(QStringLiteral("cnpj")); });
}

QString soft_getsoftware()
{
    return traced(QString(), [&] { return soft_getvalue(QStringLiteral("software")); });
}

QString soft_gettitulo()
{
    return traced(QString(), [&] { return soft_getvalue(QStringLiteral("titulo")); });
}

QString soft_gettextopromocional()
{
    return traced(QString(), [&] { return soft_getvalue(QStringLiteral("texto_promocional")); });
}

QString soft_getidcsrt(const QString& uf)
{
    return traced(QString(), [&] { return soft_getvalueuf(QStringLiteral("idcsrt"), uf); });
}

QString soft_getcsrt(const QString& uf)
{
    return traced(QString(), [&] { return soft_getvalueuf(QStringLiteral("csrt"), uf); });
}

QString soft_getcnpjuf(const QString& uf)
{
    return traced(QString(), [&] { return soft_getvalueuf(QStringLiteral("cnpj"), uf); });
}

QString soft_getresponsavel(const QString& uf)
{
    return traced(QString(), [&] { return soft_getvalueuf(QStringLiteral("responsavel"), uf); });
}

QString soft_getemail(const QString& uf)
{
    return traced(QString(), [&] { return soft_getvalueuf(QStringLiteral("email"), uf); });
}

QString soft_getfone(const QString& uf)
{
    return traced(QString(), [&] { return soft_getvalueuf(QStringLiteral("fone"), uf); });
}

} // namespace ordavo

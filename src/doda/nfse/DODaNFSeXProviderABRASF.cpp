#include "doda/nfse/DODaNFSeXProviderABRASF.h"

#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXInterface.h"
#include "platform/base/Exceptions.h"

namespace doda::abrasf {

namespace {

QString Declarar(const QString& prefixo, const QString& uri)
{
    if (prefixo.isEmpty())
        return QStringLiteral(" xmlns=\"") + uri + u'"';
    return QStringLiteral(" xmlns:") + prefixo + QStringLiteral("=\"") + uri + u'"';
}

} // namespace

TPrefixos PrefixosDoElemento(const TConfigMsgDados& m, const TDocElement& e)
{
    TPrefixos p;
    if (e.xmlns.isEmpty())
        return p;
    if (!m.Prefixo.isEmpty()) {
        p.NS = Declarar(m.Prefixo, e.xmlns);
        p.P1 = m.Prefixo + u':';
    } else {
        p.NS = Declarar(QString(), e.xmlns);
    }
    return p;
}

void CompletarPrefixos(const TConfigMsgDados& m, const TDocElement& e, TPrefixos& p)
{
    const QString& rps = m.Rps.xmlns;
    if (rps.isEmpty())
        return;
    if (rps != e.xmlns && (!m.Prefixo.isEmpty() || !m.PrefixoTS.isEmpty())) {
        p.NS += Declarar(m.PrefixoTS, rps);
        if (!m.PrefixoTS.isEmpty())
            p.P2 = m.PrefixoTS + u':';
    } else if (!m.PrefixoTS.isEmpty()) {
        p.P2 = m.PrefixoTS + u':';
    }
}

TPrefixos Prefixos(const TConfigMsgDados& m, const TDocElement& e)
{
    TPrefixos p = PrefixosDoElemento(m, e);
    CompletarPrefixos(m, e, p);
    return p;
}

QString NomeAtributoId(const TConfigAssinar& a, const TConfigGeral& g)
{
    return a.UsarNomeId ? g.NomeId : QStringLiteral("ID");
}

void Erro(TNFSeWebserviceResponse& r, const DODaNFSeXConsts::TCodigoMensagem& m, const QString& sufixo)
{
    r.Erros.Adicionar(m.codigo(), m.descricao() + sufixo);
}

void Erro(TNFSeWebserviceResponse& r, const char* codigo, const QString& descricao)
{
    r.Erros.Adicionar(QString::fromLatin1(codigo), descricao);
}

void Recusar(TDODaNFSeX* componente, const char* rotulo, bool ocioso)
{
    if (ocioso && componente)
        componente->SetStatus(0);
    throw EDODaDFeException(QStringLiteral("Serviço %1 não implementado para este provedor.").arg(QString::fromUtf8(rotulo)));
}

QString Texto(const QString& valor)
{
    QString r = valor;
    r.replace(u'&', QLatin1String("&amp;"));
    r.replace(u'<', QLatin1String("&lt;"));
    r.replace(u'>', QLatin1String("&gt;"));
    return r;
}

QString Mensagem(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const platform::Exception*>(&e))
        return p->message();
    return QString::fromUtf8(e.what());
}

} // namespace doda::abrasf

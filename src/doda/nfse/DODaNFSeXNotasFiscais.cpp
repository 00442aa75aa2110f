#include "doda/nfse/DODaNFSeXNotasFiscais.h"

#include "doda/common/DODaUtil.h"
#include "doda/nfse/DODaNFSeX.h"

#include <QFile>

#include <algorithm>

namespace doda {

namespace {

const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

IDODaNFSeXProvider& ProvedorDe(TDODaNFSeX* owner)
{
    IDODaNFSeXProvider* p = owner ? owner->Provider() : nullptr;
    if (!p)
        throw EDODaNFSeException(QStringLiteral("Nenhum provedor selecionado"));
    return *p;
}

int NumeroRps(const TNFSe& n)
{
    bool ok = false;
    const int v = n.IdentificacaoRps.Numero.toInt(&ok);
    return ok ? v : 0;
}

qint64 NumeroNFSe(const TNFSe& n)
{
    bool ok = false;
    const qint64 v = n.Numero.toLongLong(&ok);
    return ok ? v : 0;
}

QString ChavePrestadorRps(const TNFSe& n)
{
    return PadLeft(n.Prestador.Identificacao.CpfCnpj(), 14, u'0') + PadLeft(n.IdentificacaoRps.Serie, 5, u'0') +
           PadLeft(n.IdentificacaoRps.Numero, 15, u'0');
}

} // namespace

// TNotaFiscal -------------------------------------------------------------------------------------

TNotaFiscal::TNotaFiscal(TDODaNFSeX* owner) : FNFSe(std::make_unique<TNFSe>()), FOwner(owner)
{
    if (!owner)
        throw EDODaNFSeException(QStringLiteral("AOwner deve ser do tipo TDODaNFSeX"));
}

bool TNotaFiscal::LerXML(const QString& xml)
{
    IDODaNFSeXProvider& p = ProvedorDe(FOwner);
    TtpXML tipo = TtpXML::txmlRPS;
    QString tratado;
    const bool ok = p.LerXml(xml, *FNFSe, tipo, tratado);
    switch (tipo) {
    case TtpXML::txmlNFSe: FXmlNfse = tratado; break;
    case TtpXML::txmlEspelho: XmlEspelho = tratado; break;
    default: XmlRps = tratado; break;
    }
    return ok;
}

QString TNotaFiscal::GerarXML()
{
    IDODaNFSeXProvider& p = ProvedorDe(FOwner);
    p.GerarXml(*FNFSe, XmlRps, Alertas);
    return XmlRps;
}

void TNotaFiscal::Imprimir()
{
    throw EDODaNFSeException(QStringLiteral("Componente DANFSE não associado."));
}

QString TNotaFiscal::CalcularNomeArquivo()
{
    const QString stem = FOwner->GerarNomeNFSe(FNFSe.get());
    if (stem.isEmpty())
        throw EDODaNFSeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return stem + QStringLiteral("-rps.xml");
}

QString TNotaFiscal::CalcularPathArquivo()
{
    TConfiguracoesNFSe& c = FOwner->Configuracoes();
    const QDateTime data = c.Arquivos().EmissaoPathNFSe ? FNFSe->DataEmissao : QDateTime::currentDateTime();
    return PathWithDelim(c.Arquivos().GetPathRPS(data, FNFSe->Prestador.Identificacao.CpfCnpj(),
                                                 FNFSe->Prestador.Identificacao.InscricaoEstadual));
}

QString TNotaFiscal::CalcularNomeArquivoCompleto(QString nomeArquivo, QString pathArquivo)
{
    if (nomeArquivo.isEmpty())
        nomeArquivo = CalcularNomeArquivo();
    pathArquivo = pathArquivo.isEmpty() ? CalcularPathArquivo() : PathWithDelim(pathArquivo);
    return pathArquivo + nomeArquivo;
}

QString TNotaFiscal::XmlNfse() const
{
    if (!FXmlNfse.isEmpty() && !FXmlNfse.startsWith(QLatin1String("<?xml")))
        return kDeclaracao + FXmlNfse;
    return FXmlNfse;
}

void TNotaFiscal::SetXmlNfse(const QString& xml)
{
    LerXML(xml);
    FXmlNfse = xml;
}

// TNotasFiscaisNFSe -----------------------------------------------------------------------------------

TNotasFiscaisNFSe::TNotasFiscaisNFSe(TDODaNFSeX* owner) : FOwner(owner)
{
    if (!owner)
        throw EDODaNFSeException(QStringLiteral("AOwner deve ser do tipo TDODaNFSeX"));
}

TNotaFiscal* TNotasFiscaisNFSe::New()
{
    FItens.push_back(std::make_unique<TNotaFiscal>(FOwner));
    FOrdem = Ordem::Nenhuma;
    return FItens.back().get();
}

TNotaFiscal* TNotasFiscaisNFSe::Items(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw EDODaException(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice));
    return FItens[static_cast<size_t>(indice)].get();
}

template <class Chave>
TNotaFiscal* TNotasFiscaisNFSe::Localizar(Ordem ordem, const TNFSe& procurado, Chave chave)
{
    if (FItens.empty())
        return nullptr;
    const auto menor = [&](const std::unique_ptr<TNotaFiscal>& a, const std::unique_ptr<TNotaFiscal>& b) {
        return chave(*a->FNFSe) < chave(*b->FNFSe);
    };
    if (FOrdem != ordem) {
        std::stable_sort(FItens.begin(), FItens.end(), menor);
        FOrdem = ordem;
    }
    const auto alvo = chave(procurado);
    const auto it = std::lower_bound(FItens.begin(), FItens.end(), alvo,
                                     [&](const std::unique_ptr<TNotaFiscal>& a, const auto& v) {
                                         return chave(*a->FNFSe) < v;
                                     });
    return it != FItens.end() && chave(*(*it)->FNFSe) == alvo ? it->get() : nullptr;
}

TNotaFiscal* TNotasFiscaisNFSe::LocalizarPorRps(const QString& numRps)
{
    TNFSe procurado;
    procurado.IdentificacaoRps.Numero = numRps;
    return Localizar(Ordem::Rps, procurado, NumeroRps);
}

TNotaFiscal* TNotasFiscaisNFSe::LocalizarPorNFSe(const QString& numNFSe)
{
    TNFSe procurado;
    procurado.Numero = numNFSe;
    return Localizar(Ordem::NFSe, procurado, NumeroNFSe);
}

TNotaFiscal* TNotasFiscaisNFSe::LocalizarPorPrestadorRps(const QString& cnpj, const QString& serie,
                                                     const QString& numero)
{
    TNFSe procurado;
    procurado.Prestador.Identificacao.SetCpfCnpj(cnpj);
    procurado.IdentificacaoRps.Serie = serie;
    procurado.IdentificacaoRps.Numero = numero;
    return Localizar(Ordem::PrestadorRps, procurado, ChavePrestadorRps);
}

bool TNotasFiscaisNFSe::CarregarDeTexto(const QString& xml, bool gerarNFSe)
{
    QString texto = xml;
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
    TNotaFiscal* nota = New();
    nota->LerXML(texto);
    if (gerarNFSe)
        nota->GerarXML();
    return Count() > 0;
}

bool TNotasFiscaisNFSe::CarregarDeArquivo(const QString& arquivo, bool gerarNFSe)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EDODaNFSeException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado."));
    if (f.size() > kTamanhoMaximo)
        throw EDODaNFSeException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" grande demais."));
    const int antes = Count();
    const bool ok = CarregarDeTexto(QString::fromUtf8(f.readAll()), gerarNFSe);
    if (ok) {
        const bool rps = arquivo.contains(QLatin1String("-rps.xml"));
        for (int i = antes; i < Count(); ++i)
            (rps ? FItens[static_cast<size_t>(i)]->NomeArqRps : FItens[static_cast<size_t>(i)]->NomeArq) = arquivo;
    }
    return ok;
}

} // namespace doda

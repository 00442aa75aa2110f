#include "doda/dfe/nfe/DODaNFeNotasFiscais.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "doda/dfe/nfe/DODaNFeValidarRegras.h"
#include "doda/dfe/nfe/DODaNFeXmlReader.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"

#include <QFile>
#include <QFileInfo>

namespace doda {

namespace {
const QString kCRLF = QStringLiteral("\r\n");
const QString kNFeNotasFiscaisNFeNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

QString Elemento(const QString& xml, const QString& nome)
{
    const QString inicio = QStringLiteral("<") + nome;
    const QString fim = QStringLiteral("</") + nome + u'>';
    const qsizetype i = xml.indexOf(inicio);
    const qsizetype f = xml.indexOf(fim, i);
    if (i < 0 || f < 0) return {};
    return xml.mid(i, f + fim.size() - i);
}
} // namespace

// NotaFiscal --------------------------------------------------------------------------------------

NotaFiscal::NotaFiscal(TDODaNFe* owner) : FOwner(owner)
{
    TConfiguracoesNFe& c = owner->Configuracoes();
    TIde& ide = *NFe->ide;
    ide.tpNF = TTipoNFe::tnSaida;
    ide.indPag = TdfeIndicadorPagamento::ipVista;
    ide.verProc = QStringLiteral("DODaNFe");
    ide.mod = c.Geral().ModeloDFCodigo();
    NFe->infNFe->versao = VersaoDFToDbl(c.Geral().VersaoDF());
    ide.tpAmb = c.WebServices().Ambiente;
    ide.tpEmis = c.Geral().FormaEmissao;
    NFe->emit->enderEmit->nro = QStringLiteral("SEM NUMERO");
}

QString NotaFiscal::NumID() const { return ChaveSemPrefixo(NFe->infNFe->Id); }

bool NotaFiscal::Confirmada() const { return TDODaNFe::StatusConfirmado(NFe->protNFe->cStat); }

QString NotaFiscal::ObterXmlAssinado()
{
    if (XMLAssinado.isEmpty())
        Assinar();
    return XMLAssinado;
}

void NotaFiscal::SetXMLOriginal(const QString& xml)
{
    XMLOriginal = ConverteXMLtoUTF8(xml);
    if (XmlTemAssinatura(XMLOriginal))
        XMLAssinado = XMLOriginal;
    else
        XMLAssinado.clear();
}

bool NotaFiscal::LerXML(const QString& xml)
{
    SetXMLOriginal(xml);
    TNFeXmlReader r(NFe.get());
    r.Arquivo = XMLOriginal;
    r.LerXml();
    return true;
}

QString NotaFiscal::GerarXML()
{
    TConfiguracoesNFe& c = FOwner->Configuracoes();
    const QString idAnterior = NFe->infNFe->Id;
    TNFeXmlWriter w(*NFe);
    TNFeXmlWriterOptions& o = w.OpcoesNFe();
    o.FormatoAlerta = c.Geral().FormatoAlerta();
    o.RetirarAcentos = c.Geral().RetirarAcentos;
    o.RetirarEspacos = c.Geral().RetirarEspacos;
    o.IdentarXML = c.Geral().IdentarXML;
    o.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    o.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    o.CamposFatObrigatorios = c.Geral().CamposFatObrigatorios;
    o.ForcarGerarTagRejeicao938 = c.Geral().ForcarGerarTagRejeicao938;
    o.ForcarGerarTagRejeicao906 = c.Geral().ForcarGerarTagRejeicao906;
    o.QuebraLinha = c.WebServices().QuebradeLinha;
    w.ModeloDF = NFe->ide->mod == 65 ? TdfeModeloDF::moNFCe : TdfeModeloDF::moNFe;
    w.IdCSRT = c.RespTec().IdCSRT;
    w.CSRT = c.RespTec().CSRT;
    w.MontarDocumento();
    SetXMLOriginal(w.Documento().GetTextoXml());
    if (!NomeArq.isEmpty() && idAnterior != NFe->infNFe->Id)
        NomeArq = CalcularNomeArquivoCompleto(QString(), QFileInfo(NomeArq).path());
    Alertas = w.ListaDeAlertas.join(kCRLF);
    return XMLOriginal;
}

void NotaFiscal::Assinar()
{
    TConfiguracoesNFe& c = FOwner->Configuracoes();
    const QString docCNPJ = OnlyNumber(NFe->emit->CNPJCPF);
    const QString certCNPJ = OnlyNumber(FOwner->CNPJCertificado());
    if (docCNPJ.size() == 14 && certCNPJ.size() == 14) {
        if (!CNPJValido(docCNPJ))
            throw EDODaNFeException(QStringLiteral("Erro CNPJ Documento: CNPJ ") + docCNPJ + QStringLiteral(" inválido"));
        if (docCNPJ.left(8) != certCNPJ.left(8))
            throw EDODaNFeException(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
    }

    *NFe->Signature = TSignature();
    NFe->infNFeSupl->qrCode.clear();
    NFe->infNFeSupl->urlChave.clear();
    GerarXML();
    const QString assinado = FOwner->SSL().Assinar(ConverteXMLtoUTF8(XMLOriginal), QStringLiteral("NFe"),
                                                   QStringLiteral("infNFe"));
    XMLAssinado = XMLOriginal = assinado;

    TDODaXmlDocument doc;
    doc.CarregarTexto(assinado);
    const TDODaXmlNode* raiz = doc.Raiz();
    LerAssinatura(raiz ? raiz->Filhos().BuscarNomeLocal(QStringLiteral("Signature")) : nullptr, *NFe->Signature);

    const bool qr = NFe->ide->mod == 65 ||
                    (NFe->ide->mod == 55 && NFe->ide->tpImp == TDODaTipoImpressao::tiSimplificadoTipo2);
    if (qr) {
        NFe->infNFeSupl->qrCode = FOwner->MontarQRCode(*NFe);
        if (NFe->infNFe->versao >= 4)
            NFe->infNFeSupl->urlChave = FOwner->URLConsultaPorChave(NFe->ide->cUF, NFe->ide->tpAmb, NFe->infNFe->versao);
        GerarXML();
    }

    if (c.Arquivos().Salvar && !c.Arquivos().SalvarApenasNFeProcessadas)
        FOwner->GravarArquivoXml(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq, XMLAssinado, QString(),
                                 true);
}

void NotaFiscal::Validar()
{
    TConfiguracoesNFe& c = FOwner->Configuracoes();
    const QString xml = XMLAssinado.isEmpty() ? XMLOriginal : XMLAssinado;
    bool ok = false;
    TdfeVersaoDF versao = DblToVersaoDF(ok, NFe->infNFe->versao);
    if (!ok) versao = c.Geral().VersaoDF();
    const TdfeModeloDF modelo = NFe->ide->mod == 65 ? TdfeModeloDF::moNFCe : TdfeModeloDF::moNFe;
    const TLayOut layout = TDODaNFe::UsarLayoutAutorizacao(versao, modelo, NFe->ide->cUF) ? TLayOut::LayNfeAutorizacao
                                                                                        : TLayOut::LayNfeRecepcao;
    const QString elemento = ExtrairElementoComNamespace(xml, QStringLiteral("NFe"), kNFeNotasFiscaisNFeNamespace);
    QString erro;
    bool valido = false;
    if (elemento.isEmpty()) {
        erro = QStringLiteral("NFe não encontrada no XML");
    } else {
        const QString schema = FOwner->ArquivoSchemaDoLayout(layout, NFe->infNFe->versao);
        valido = FOwner->SSL().Validar(elemento, schema, erro);
    }
    if (valido)
        return;
    ErroValidacao = QStringLiteral("Falha na validação dos dados da nota: ") + QString::number(NFe->ide->nNF) + kCRLF +
                    Alertas;
    ErroValidacaoCompleto = ErroValidacao + kCRLF + erro;
    throw EDODaNFeException(c.Geral().ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
}

bool NotaFiscal::ValidarRegrasdeNegocios()
{
    TConfiguracoesNFe& c = FOwner->Configuracoes();
    TNFeValidarRegras v(*NFe);
    v.VersaoDF = c.Geral().VersaoDF();
    v.AmbienteWebService = c.WebServices().Ambiente;
    v.CodigoEmissao = c.Geral().FormaEmissaoCodigo();
    v.CodigoUFAutorizadora = c.WebServices().UFCodigo();
    v.SiglaUF = c.WebServices().UF();
    const bool ok = v.Validar(DataHoraDoFuso(c.WebServices().TimeZoneConf, c.WebServices().UF()));
    ErroRegrasdeNegocios = v.Erros;
    return ok;
}

QString NotaFiscal::CalcularNomeArquivo() const
{
    const QString id = OnlyNumber(NumID());
    if (id.isEmpty())
        throw EDODaNFeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return id + QStringLiteral("-nfe.xml");
}

QString NotaFiscal::CalcularPathArquivo()
{
    TConfiguracoesNFe& c = FOwner->Configuracoes();
    const QDateTime data = c.Arquivos().EmissaoPathNFe ? NFe->ide->dEmi : QDateTime::currentDateTime();
    return PathWithDelim(c.Arquivos().PastaNFe(NFe->emit->CNPJCPF, NFe->emit->IE, data, NFe->ide->mod));
}

QString NotaFiscal::CalcularNomeArquivoCompleto(const QString& nomeArquivo, const QString& pasta)
{
    const QString nome = nomeArquivo.isEmpty() ? CalcularNomeArquivo() : nomeArquivo;
    if (nome.contains(u'/') || nome.contains(u'\\'))
        return nome;
    const QString dir = pasta.isEmpty() ? CalcularPathArquivo() : PathWithDelim(pasta);
    return dir + nome;
}

bool NotaFiscal::GravarXML(const QString& nomeArquivo, const QString& pasta)
{
    if (XMLOriginal.isEmpty())
        GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pasta);
    return FOwner->GravarArquivoXml(NomeArq, XMLOriginal, QString(), true);
}

// TNotasFiscais -----------------------------------------------------------------------------------

TNotasFiscais::TNotasFiscais(TDODaNFe* owner) : FOwner(owner)
{
    if (!owner)
        throw EDODaNFeException(QStringLiteral("AOwner deve ser do tipo TDODaNFe"));
}

NotaFiscal* TNotasFiscais::Add()
{
    FItens.push_back(std::make_unique<NotaFiscal>(FOwner));
    return FItens.back().get();
}

NotaFiscal* TNotasFiscais::GetItem(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw EDODaNFeException(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice));
    return FItens[static_cast<size_t>(indice)].get();
}

void TNotasFiscais::GerarNFe()
{
    for (auto& n : FItens) n->GerarXML();
}

void TNotasFiscais::AssinarTodas()
{
    for (auto& n : FItens) n->Assinar();
}

void TNotasFiscais::ValidarTodas()
{
    for (auto& n : FItens) n->Validar();
}

bool TNotasFiscais::ValidarRegrasdeNegocios(QString& erros)
{
    bool ok = true;
    erros.clear();
    for (auto& n : FItens) {
        if (n->ValidarRegrasdeNegocios())
            continue;
        ok = false;
        if (!erros.contains(n->ErroRegrasdeNegocios))
            erros += n->ErroRegrasdeNegocios + kCRLF;
    }
    return ok;
}

bool TNotasFiscais::CarregarTexto(const QString& texto, bool gerarXML)
{
    if (texto.size() > TamanhoMaximo)
        throw EDODaNFeException(QStringLiteral("Texto XML maior que o limite de %1 caracteres").arg(TamanhoMaximo));
    QString resto = texto;
    if (resto.startsWith(QChar(0xFEFF)))
        resto.remove(0, 1);
    resto = resto.trimmed();
    if (resto.startsWith(QLatin1String("<?xml"))) {
        const qsizetype fim = resto.indexOf(QLatin1String("?>"));
        if (fim >= 0) resto = resto.mid(fim + 2).trimmed();
    }
    while (resto.contains(QLatin1String("</NFe>"))) {
        QString documento;
        for (const QString& nome : {QStringLiteral("nfeProc"), QStringLiteral("procNFe"), QStringLiteral("NFe")}) {
            if (resto.contains(QStringLiteral("</") + nome + u'>')) {
                documento = Elemento(resto, nome);
                break;
            }
        }
        if (documento.isEmpty())
            break;
        const qsizetype pos = resto.indexOf(documento);
        resto = resto.mid(pos + documento.size()).trimmed();
        NotaFiscal* n = Add();
        n->LerXML(documento);
        if (gerarXML)
            n->GerarXML();
    }
    return Count() > 0;
}

bool TNotasFiscais::CarregarArquivo(const QString& arquivo, bool gerarXML)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EDODaNFeException(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado."));
    if (f.size() > TamanhoMaximo)
        throw EDODaNFeException(QStringLiteral("Arquivo maior que o limite de %1 bytes").arg(TamanhoMaximo));
    const QString texto = QString::fromUtf8(f.readAll());
    const int antes = Count();
    const bool ok = CarregarTexto(texto, gerarXML);
    if (ok)
        for (int i = antes; i < Count(); ++i) GetItem(i)->NomeArq = arquivo;
    return ok;
}

} // namespace doda

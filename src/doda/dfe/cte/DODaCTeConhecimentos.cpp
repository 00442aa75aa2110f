#include "doda/dfe/cte/DODaCTeConhecimentos.h"

#include "doda/common/DODaUtil.h"
#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/dfe/base/DODaDFeDocumentos.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/base/DODaXml.h"
#include "doda/dfe/cte/DODaCTeComponente.h"
#include "doda/dfe/cte/DODaCTeDACTEClass.h"

#include <QRegularExpression>

namespace doda::cte {

namespace {

const QString kConhecimentosNamespace = QStringLiteral("http://www.portalfiscal.inf.br/cte");
const QString kConhecimentosCRLF = QStringLiteral("\r\n");

// The root element of the configured model when signing.
QString ConhecimentosRaiz(TModeloCTe modelo)
{
    switch (modelo) {
    case TModeloCTe::moGTVe: return QStringLiteral("GTVe");
    case TModeloCTe::moCTeOS: return QStringLiteral("CTeOS");
    case TModeloCTe::moCTeSimp: return QStringLiteral("CTeSimp");
    default: return QStringLiteral("CTe");
    }
}

} // namespace

Conhecimento::Conhecimento(TDODaCTe* owner)
    : FOwner(owner), FWriter(std::make_unique<TCTeXmlWriter>(*CTe)), FReader(std::make_unique<TCTeXmlReader>(CTe.get()))
{
    TConfiguracoesCTe& c = FOwner->Configuracoes();
    TIde& ide = *CTe->ide;
    ide.tpCTe = TdcteTipoCTe::tcNormal;
    ide.verProc = QStringLiteral("DODaCTe");
    ide.indGlobalizado = TIndicador::tiNao;
    ide.mod = c.Geral().ModeloDFCodigo();
    ide.tpAmb = c.WebServices().Ambiente;
    ide.tpEmis = c.Geral().FormaEmissao;
    if (FOwner->DACTE()) ide.tpImp = FOwner->DACTE()->TipoDACTE;
    CTe->infCte->versao = VersaoCTeToDbl(c.Geral().VersaoDF);
    CTe->infCTeNorm->infCteSub->indAlteraToma = TIndicador::tiNao;
}

QString Conhecimento::Chave() const { return ChaveSemPrefixo(CTe->infCte->Id).trimmed(); }

bool Conhecimento::Autorizado() const { return TDODaCTe::StatusAutorizado(CTe->procCTe->cStat); }

bool Conhecimento::Processado() const { return TDODaCTe::StatusProcessado(CTe->procCTe->cStat); }

QString Conhecimento::XMLAssinado()
{
    if (FXMLAssinado.isEmpty()) Assinar();
    return FXMLAssinado;
}

QString Conhecimento::GerarXML()
{
    const QString idAnterior = CTe->infCte->Id;
    TConfiguracoesCTe& c = FOwner->Configuracoes();
    TCTeXmlWriterOptions& o = FWriter->OpcoesCTe();
    o.FormatoAlerta = c.Geral().FormatoAlerta();
    o.RetirarAcentos = c.Geral().RetirarAcentos;
    o.RetirarEspacos = c.Geral().RetirarEspacos;
    o.IdentarXML = c.Geral().IdentarXML;
    o.QuebraLinha = c.WebServices().QuebradeLinha;
    o.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    o.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    FWriter->IdCSRT = c.RespTec().IdCSRT;
    FWriter->CSRT = c.RespTec().CSRT;
    FWriter->MontarDocumento();
    SetXMLOriginal(FWriter->Documento().GetTextoXml());
    if (!NomeArq.isEmpty() && CTe->infCte->Id != idAnterior) NomeArq = CaminhoCompleto(QString(), DFePastaDoArquivo(NomeArq));
    Alertas = FWriter->ListaDeAlertas.join(kConhecimentosCRLF);
    return FXMLOriginal;
}

void Conhecimento::Assinar()
{
    TConfiguracoesCTe& c = FOwner->Configuracoes();
    if (!FOwner->OnAntesDeAssinar()) {
        const QString docCNPJ = OnlyNumber(CTe->emit->CNPJCPF);
        const QString certCNPJ = OnlyNumber(FOwner->CNPJCertificado());
        if (docCNPJ.size() == 14 && certCNPJ.size() == 14) {
            if (!CNPJValido(docCNPJ))
                throw EDODaCTeException(QStringLiteral("Erro CNPJ Documento: CNPJ ") + docCNPJ + QStringLiteral(" inválido"));
            if (docCNPJ.left(8) != certCNPJ.left(8))
                throw EDODaCTeException(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
        }
    }
    // The signature and QR code of an earlier signing are not part of what is signed again, so
    // signing twice gives the same text.
    *CTe->signature = TSignature();
    CTe->infCTeSupl->qrCodCTe.clear();
    GerarXML();
    const QString assinado = FOwner->SSL().Assinar(ConverteXMLtoUTF8(FXMLOriginal), ConhecimentosRaiz(c.Geral().ModeloDF()),
                                                   QStringLiteral("infCte"));
    FXMLAssinado = FXMLOriginal = assinado;

    TDODaXmlDocument doc;
    doc.CarregarTexto(assinado);
    const TDODaXmlNode* raiz = doc.Raiz();
    LerAssinatura(raiz ? raiz->Filhos().BuscarNomeLocal(QStringLiteral("Signature")) : nullptr, *CTe->signature);

    CTe->infCTeSupl->qrCodCTe = FOwner->TextoQRCode(*CTe);
    GerarXML();

    if (c.Arquivos().Salvar && !c.Arquivos().SalvarApenasCTeProcessados)
        FOwner->GravarArquivoXml(NomeArq.isEmpty() ? CaminhoCompleto() : NomeArq, FXMLAssinado, QString(), true);
}

void Conhecimento::Validar()
{
    TConfiguracoesCTe& c = FOwner->Configuracoes();
    const QString xml = FXMLAssinado.isEmpty() ? FXMLOriginal : FXMLAssinado;
    auto falha = [&](const QString& prefixo, const QString& detalhe) {
        ErroValidacao = prefixo + QString::number(CTe->ide->nCT) + kConhecimentosCRLF + Alertas;
        ErroValidacaoCompleto = ErroValidacao + kConhecimentosCRLF + detalhe;
        throw EDODaCTeException(c.Geral().ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
    };
    const TIde& ide = *CTe->ide;
    bool ok = false;
    TModeloCTe modelo = StrToModeloCTe(ok, QString::number(ide.mod));
    if (ide.tpCTe == TdcteTipoCTe::tcCTeSimp || ide.tpCTe == TdcteTipoCTe::tcSubstCTeSimpl) modelo = TModeloCTe::moCTeSimp;
    TLayOutCTe servico = TLayOutCTe::LayCTeRecepcao;
    switch (modelo) {
    case TModeloCTe::moGTVe: servico = TLayOutCTe::LayCTeRecepcaoGTVe; break;
    case TModeloCTe::moCTeOS: servico = TLayOutCTe::LayCTeRecepcaoOS; break;
    case TModeloCTe::moCTeSimp: servico = TLayOutCTe::LayCTeRecepcaoSimp; break;
    default: break;
    }
    const QString raiz = ConhecimentosRaiz(modelo);
    const QString principal = ExtrairElementoComNamespace(xml, raiz, kConhecimentosNamespace);
    if (principal.isEmpty())
        falha(QStringLiteral("Falha na validação dos dados do Conhecimento: "), raiz + QStringLiteral(" não encontrada no XML"));

    const bool normal = ide.tpCTe == TdcteTipoCTe::tcNormal || ide.tpCTe == TdcteTipoCTe::tcSubstituto ||
                        ide.tpCTe == TdcteTipoCTe::tcCTeSimp || ide.tpCTe == TdcteTipoCTe::tcSubstCTeSimpl;
    const bool comModal = normal && (ide.mod == 57 || (ide.mod == 67 && ide.modal == TModal::mdRodoviario &&
                                                       ide.tpServ != TdcteTipoServico::tsTranspValores));
    QString erro;
    if (comModal) {
        QString tag;
        switch (TDODaCTe::SchemaDoModal(xml)) {
        case TSchemaCTe::schcteModalRodoviario: tag = QStringLiteral("rodo"); break;
        case TSchemaCTe::schcteModalRodoviarioOS: tag = QStringLiteral("rodoOS"); break;
        case TSchemaCTe::schcteModalAereo: tag = QStringLiteral("aereo"); break;
        case TSchemaCTe::schcteModalAquaviario: tag = QStringLiteral("aquav"); break;
        case TSchemaCTe::schcteModalDutoviario: tag = QStringLiteral("duto"); break;
        case TSchemaCTe::schcteModalFerroviario: tag = QStringLiteral("ferrov"); break;
        case TSchemaCTe::schcteMultiModal: tag = QStringLiteral("multimodal"); break;
        default: break;
        }
        QString modal;
        if (!tag.isEmpty()) {
            const QString conteudo = RetornarConteudoEntre(xml, QStringLiteral("<") + tag + QLatin1Char('>'),
                                                           QStringLiteral("</") + tag + QLatin1Char('>')).trimmed();
            modal = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><") + tag + QStringLiteral(" xmlns=\"") +
                    kConhecimentosNamespace + QStringLiteral("\">") + conteudo + QStringLiteral("</") + tag + QLatin1Char('>');
        }
        const QString schemaModal = FOwner->ArquivoSchemaDoModal(xml, CTe->infCte->versao);
        bool valido = false;
        if (tag.isEmpty()) erro = QStringLiteral("Modal não encontrado no XML");
        else valido = TCacheSchemas::Validar(modal, schemaModal, erro);
        if (!valido) falha(QStringLiteral("Falha na validação do Modal do Conhecimento: "), erro);
    }
    erro.clear();
    const QString schema = FOwner->ArquivoSchemaDoServico(servico, CTe->infCte->versao);
    if (!TCacheSchemas::Validar(principal, schema, erro))
        falha(QStringLiteral("Falha na validação dos dados do Conhecimento: "), erro);
}

bool Conhecimento::LerXML(const QString& xml)
{
    SetXMLOriginal(xml);
    FReader->Arquivo = FXMLOriginal;
    FReader->LerXml();
    return true;
}

bool Conhecimento::GravarXML(const QString& nomeArquivo, const QString& pasta)
{
    if (FXMLOriginal.isEmpty()) GerarXML();
    NomeArq = CaminhoCompleto(nomeArquivo, pasta);
    return FOwner->GravarArquivoXml(NomeArq, FXMLOriginal, QString(), true);
}

void Conhecimento::Imprimir()
{
    if (!FOwner->DACTE()) throw EDODaCTeException(QStringLiteral("Componente DACTE não associado."));
    FOwner->DACTE()->ImprimirDACTE(CTe.get());
}

QString Conhecimento::NomeArquivoPadrao() const
{
    const QString chave = Chave();
    if (chave.isEmpty()) throw EDODaCTeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return chave + QStringLiteral("-cte.xml");
}

QString Conhecimento::PastaPadrao()
{
    TConfiguracoesCTe& c = FOwner->Configuracoes();
    const QDateTime data = c.Arquivos().EmissaoPathCTe ? CTe->ide->dhEmi : QDateTime::currentDateTime();
    return PathWithDelim(c.Arquivos().PastaCTe(CTe->emit->CNPJCPF, CTe->emit->IE, data, 0));
}

QString Conhecimento::CaminhoCompleto(const QString& nomeArquivo, const QString& pasta)
{
    return DFeCaminhoCompleto(nomeArquivo, pasta, [this] { return NomeArquivoPadrao(); }, [this] { return PastaPadrao(); });
}

// TConhecimentos ----------------------------------------------------------------------------------

TConhecimentos::TConhecimentos(TDODaCTe* owner) : FOwner(owner)
{
    if (!owner) throw EDODaCTeException(QStringLiteral("AOwner deve ser do tipo TDODaCTe"));
}

Conhecimento* TConhecimentos::Add()
{
    FItens.push_back(std::make_unique<Conhecimento>(FOwner));
    return FItens.back().get();
}

Conhecimento* TConhecimentos::GetItem(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw EDODaCTeException(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice));
    return FItens[static_cast<size_t>(indice)].get();
}

void TConhecimentos::Delete(int indice)
{
    GetItem(indice);
    FItens.erase(FItens.begin() + indice);
}

void TConhecimentos::GerarXML()
{
    for (auto& c : FItens) c->GerarXML();
}

void TConhecimentos::Assinar()
{
    for (auto& c : FItens) c->Assinar();
}

void TConhecimentos::Validar()
{
    for (auto& c : FItens) c->Validar();
}

bool TConhecimentos::CarregarDeTexto(const QString& texto, bool gerarXML)
{
    if (texto.size() > TamanhoMaximo)
        throw EDODaCTeException(QStringLiteral("Texto XML maior que o limite de %1 caracteres").arg(TamanhoMaximo));
    // The kind of every document of the text is decided once, by the first closing tag found.
    QString tag = QStringLiteral("CTe");
    QStringList processados = {QStringLiteral("cteProc"), QStringLiteral("procCTe")};
    if (texto.contains(QLatin1String("</CTeOS>"))) {
        tag = QStringLiteral("CTeOS");
        processados = {QStringLiteral("cteOSProc"), QStringLiteral("procCTeOS")};
    } else if (texto.contains(QLatin1String("</GTVe>"))) {
        tag = QStringLiteral("GTVe");
        processados = {QStringLiteral("GTVeProc"), QStringLiteral("procGTVe")};
    } else if (texto.contains(QLatin1String("</CTeSimp>"))) {
        tag = QStringLiteral("CTeSimp");
        processados = {QStringLiteral("cteSimpProc"), QStringLiteral("procCTeSimp"), QStringLiteral("cteProcSimp")};
    }
    for (const QString& documento : SepararDocumentosXml(texto, processados, tag)) {
        Conhecimento* c = Add();
        try {
            // Whatever stands before the document's first "<" is not part of it.
            const qsizetype inicio = documento.indexOf(u'<');
            c->LerXML(inicio > 0 ? documento.mid(inicio) : documento);
            if (gerarXML) c->GerarXML();
        } catch (...) {
            // A document that could not be read is not left half-filled in the list.
            FItens.pop_back();
            throw;
        }
    }
    return Count() > 0;
}

bool TConhecimentos::CarregarDeArquivo(const QString& arquivo, bool gerarXML)
{
    const QString texto = DFeLerArquivoTexto(arquivo, TamanhoMaximo);
    const int antes = Count();
    const bool ok = CarregarDeTexto(texto, gerarXML);
    if (ok)
        for (int i = antes; i < Count(); ++i) GetItem(i)->NomeArq = arquivo;
    return ok;
}

} // namespace doda::cte

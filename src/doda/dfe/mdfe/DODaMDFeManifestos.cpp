#include "doda/dfe/mdfe/DODaMDFeManifestos.h"

#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/dfe/base/DODaDFeDocumentos.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/mdfe/DODaMDFe.h"
#include "doda/dfe/mdfe/DODaMDFeDAMDFeClass.h"

#include <QFile>

namespace doda::mdfe {

namespace {

const QString kManifestosNamespace = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
const QString kManifestosCRLF = QStringLiteral("\r\n");

} // namespace

TManifesto::TManifesto(TDODaMDFe* owner)
    : FOwner(owner), FWriter(std::make_unique<TMDFeXmlWriter>(*MDFe)), FReader(std::make_unique<TMDFeXmlReader>(MDFe.get()))
{
    TConfiguracoesMDFe& c = FOwner->Configuracoes();
    MDFe->ide->verProc = QStringLiteral("DODaMDFe");
    MDFe->ide->mod = QStringLiteral("58");
    MDFe->infMDFe->versao = VersaoMDFeToDbl(c.Geral().VersaoDF);
    MDFe->ide->tpAmb = c.WebServices().Ambiente;
    MDFe->ide->tpEmis = c.Geral().FormaEmissao;
}

QString TManifesto::NumID() const { return ChaveSemPrefixo(MDFe->infMDFe->Id).trimmed(); }

bool TManifesto::Confirmado() const { return TDODaMDFe::CstatConfirmada(MDFe->procMDFe->cStat); }

bool TManifesto::Processado() const { return TDODaMDFe::CstatProcessado(MDFe->procMDFe->cStat); }

QString TManifesto::XMLAssinado()
{
    if (FXMLAssinado.isEmpty()) Assinar();
    return FXMLAssinado;
}

QString TManifesto::GerarXML()
{
    const QString idAnterior = MDFe->infMDFe->Id;
    TConfiguracoesMDFe& c = FOwner->Configuracoes();
    TMDFeXmlWriterOptions& o = FWriter->OpcoesMDFe();
    o.FormatoAlerta = c.Geral().FormatoAlerta();
    o.RetirarAcentos = c.Geral().RetirarAcentos;
    o.RetirarEspacos = c.Geral().RetirarEspacos;
    o.IdentarXML = c.Geral().IdentarXML;
    o.QuebraLinha = c.WebServices().QuebradeLinha;
    o.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    o.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    FWriter->TimeZone = c.WebServices().TimeZoneConf;
    FWriter->UsarTimeZone = true;
    FWriter->IdCSRT = c.RespTec().IdCSRT;
    FWriter->CSRT = c.RespTec().CSRT;
    FWriter->MontarDocumento();
    SetXMLOriginal(FWriter->Documento().GetTextoXml());
    if (!NomeArq.isEmpty() && MDFe->infMDFe->Id != idAnterior) NomeArq = CalcularNomeArquivoCompleto(QString(), DFePastaDoArquivo(NomeArq));
    Alertas = FWriter->ListaDeAlertas.join(kManifestosCRLF);
    return FXMLOriginal;
}

void TManifesto::Assinar()
{
    TConfiguracoesMDFe& c = FOwner->Configuracoes();
    if (!FOwner->OnAntesDeAssinar()) {
        const QString docCNPJ = OnlyNumber(MDFe->emit->CNPJCPF);
        const QString certCNPJ = OnlyNumber(FOwner->CNPJCertificado());
        if (docCNPJ.size() == 14 && certCNPJ.size() == 14) {
            if (!CNPJValido(docCNPJ))
                throw EDODaMDFeException(QStringLiteral("Erro CNPJ Documento: CNPJ ") + docCNPJ + QStringLiteral(" inválido"));
            if (docCNPJ.left(8) != certCNPJ.left(8))
                throw EDODaMDFeException(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
        }
    }
    *MDFe->Signature = TSignature();
    MDFe->infMDFeSupl->qrCodMDFe.clear();
    GerarXML();
    const QString assinado = FOwner->SSL().Assinar(ConverteXMLtoUTF8(FXMLOriginal), QStringLiteral("MDFe"),
                                                   QStringLiteral("infMDFe"));
    FXMLAssinado = FXMLOriginal = assinado;

    TDODaXmlDocument doc;
    doc.CarregarTexto(assinado);
    const TDODaXmlNode* raiz = doc.Raiz();
    LerAssinatura(raiz ? raiz->Filhos().BuscarNomeLocal(QStringLiteral("Signature")) : nullptr, *MDFe->Signature);

    MDFe->infMDFeSupl->qrCodMDFe = FOwner->GetURLQRCode(*MDFe);
    GerarXML();

    if (c.Arquivos().Salvar && !c.Arquivos().SalvarApenasMDFeProcessados)
        FOwner->GravarArquivoXml(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq, FXMLAssinado, QString(),
                                 true);
}

void TManifesto::Validar()
{
    TConfiguracoesMDFe& c = FOwner->Configuracoes();
    const QString xml = FXMLAssinado.isEmpty() ? FXMLOriginal : FXMLAssinado;
    auto falha = [&](const QString& prefixo, const QString& detalhe) {
        ErroValidacao = prefixo + QString::number(MDFe->ide->nMDF) + kManifestosCRLF + Alertas;
        ErroValidacaoCompleto = ErroValidacao + kManifestosCRLF + detalhe;
        throw EDODaMDFeException(c.Geral().ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
    };

    QString tag;
    switch (TDODaMDFe::IdentificaSchemaModal(xml)) {
    case TSchemaMDFe::schmdfeModalRodoviario: tag = QStringLiteral("rodo"); break;
    case TSchemaMDFe::schmdfeModalAereo: tag = QStringLiteral("aereo"); break;
    case TSchemaMDFe::schmdfeModalAquaviario: tag = QStringLiteral("aquav"); break;
    case TSchemaMDFe::schmdfeModalFerroviario: tag = QStringLiteral("ferrov"); break;
    default: break;
    }
    const QString principal = ExtrairElementoComNamespace(xml, QStringLiteral("MDFe"), kManifestosNamespace);
    if (principal.isEmpty()) falha(QStringLiteral("Falha na validação dos dados do Manifesto: "), QStringLiteral("MDFe não encontrada no XML"));

    const QString conteudoModal =
        tag.isEmpty() ? QString()
                      : RetornarConteudoEntre(xml, QStringLiteral("<") + tag + QLatin1Char('>'),
                                              QStringLiteral("</") + tag + QLatin1Char('>')).trimmed();
    const QString modal = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><") + tag + QStringLiteral(" xmlns=\"") +
                          kManifestosNamespace + QStringLiteral("\">") + conteudoModal + QStringLiteral("</") + tag +
                          QLatin1Char('>');
    QString erro;
    bool valido = false;
    if (!tag.isEmpty()) {
        const QString schemaModal = FOwner->GerarNomeArqSchemaModal(xml, MDFe->infMDFe->versao);
        valido = TCacheSchemas::Validar(modal, schemaModal, erro);
    } else {
        erro = QStringLiteral("Modal não encontrado no XML");
    }
    if (!valido) falha(QStringLiteral("Falha na validação do Modal do Manifesto: "), erro);

    const QString schema = FOwner->GerarNomeArqSchema(TLayOutMDFe::LayMDFeRecepcao, MDFe->infMDFe->versao);
    erro.clear();
    if (!TCacheSchemas::Validar(principal, schema, erro))
        falha(QStringLiteral("Falha na validação dos dados do Manifesto: "), erro);
}

bool TManifesto::LerXML(const QString& xml)
{
    SetXMLOriginal(xml);
    FReader->Arquivo = FXMLOriginal;
    FReader->LerXml();
    return true;
}

bool TManifesto::GravarXML(const QString& nomeArquivo, const QString& pasta)
{
    if (FXMLOriginal.isEmpty()) GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(nomeArquivo, pasta);
    return FOwner->GravarArquivoXml(NomeArq, FXMLOriginal, QString(), true);
}

void TManifesto::Imprimir()
{
    if (!FOwner->DAMDFE()) throw EDODaMDFeException(QStringLiteral("Componente DAMDFE não associado."));
    FOwner->DAMDFE()->ImprimirDAMDFe(MDFe.get());
}

void TManifesto::ImprimirPDF()
{
    if (!FOwner->DAMDFE()) throw EDODaMDFeException(QStringLiteral("Componente DAMDFE não associado."));
    FOwner->DAMDFE()->ImprimirDAMDFePDF(MDFe.get());
}

QString TManifesto::CalcularNomeArquivo() const
{
    const QString id = NumID();
    if (id.isEmpty()) throw EDODaMDFeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return id + QStringLiteral("-mdfe.xml");
}

QString TManifesto::CalcularPathArquivo()
{
    TConfiguracoesMDFe& c = FOwner->Configuracoes();
    const QDateTime data = c.Arquivos().EmissaoPathMDFe ? MDFe->ide->dhEmi : QDateTime::currentDateTime();
    return PathWithDelim(c.Arquivos().GetPathMDFe(data, MDFe->emit->CNPJCPF, MDFe->emit->IE));
}

QString TManifesto::CalcularNomeArquivoCompleto(const QString& nomeArquivo, const QString& pasta)
{
    return DFeCaminhoCompleto(nomeArquivo, pasta, [this] { return CalcularNomeArquivo(); },
                              [this] { return CalcularPathArquivo(); });
}

// TManifestos -------------------------------------------------------------------------------------

TManifestos::TManifestos(TDODaMDFe* owner) : FOwner(owner)
{
    if (!owner) throw EDODaMDFeException(QStringLiteral("AOwner deve ser do tipo TDODaMDFe"));
}

TManifesto* TManifestos::Add()
{
    FItens.push_back(std::make_unique<TManifesto>(FOwner));
    return FItens.back().get();
}

TManifesto* TManifestos::GetItem(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw EDODaMDFeException(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice));
    return FItens[static_cast<size_t>(indice)].get();
}

void TManifestos::Delete(int indice)
{
    GetItem(indice);
    FItens.erase(FItens.begin() + indice);
}

void TManifestos::GerarMDFe()
{
    for (auto& m : FItens) m->GerarXML();
}

void TManifestos::Assinar()
{
    for (auto& m : FItens) m->Assinar();
}

void TManifestos::Validar()
{
    for (auto& m : FItens) m->Validar();
}

bool TManifestos::CarregarDeTexto(const QString& texto, bool gerarXML)
{
    if (texto.size() > TamanhoMaximo)
        throw EDODaMDFeException(QStringLiteral("Texto XML maior que o limite de %1 caracteres").arg(TamanhoMaximo));
    const QStringList documentos = SepararDocumentosXml(
        texto, {QStringLiteral("mdfeProc"), QStringLiteral("MDFeProc"), QStringLiteral("procMDFe")}, QStringLiteral("MDFe"));
    for (const QString& documento : documentos) {
        TManifesto* m = Add();
        try {
            m->LerXML(documento);
            if (gerarXML) m->GerarXML();
        } catch (...) {
            // A manifest that could not be read is not left half-filled in the list.
            FItens.pop_back();
            throw;
        }
    }
    return Count() > 0;
}

bool TManifestos::LoadFromFile(const QString& arquivo, bool gerarXML)
{
    const QString texto = DFeLerArquivoTexto(arquivo, TamanhoMaximo);
    const int antes = Count();
    const bool ok = CarregarDeTexto(texto, gerarXML);
    if (ok)
        for (int i = antes; i < Count(); ++i) GetItem(i)->NomeArq = arquivo;
    return ok;
}

} // namespace doda::mdfe

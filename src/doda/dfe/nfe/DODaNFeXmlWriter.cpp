#include "doda/dfe/nfe/DODaNFeXmlWriter.h"

#include "doda/common/DODaUtil.h"
#include "doda/common/DODaValidador.h"
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/base/DODaIBGE.h"
#include "doda/dfe/base/DODaUtil.h"


namespace doda {

namespace {

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

QString NFeXmlWriterU(const char* texto) { return QString::fromUtf8(texto); }

QString VersaoTexto(double versao) { return QString::number(versao, 'f', 2); }

// A character XML 1.0 allows (surrogates are checked in pairs by the caller).
bool CaractereXmlValido(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

bool LimparTextoXml(QString& texto)
{
    QString limpo;
    limpo.reserve(texto.size());
    bool removido = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            limpo += c;
            limpo += texto[++i];
            continue;
        }
        if (c.isSurrogate() || !CaractereXmlValido(c.unicode())) {
            removido = true;
            continue;
        }
        limpo += c;
    }
    // The markers of a character-data section: the document would turn the text into one.
    for (const QString& marca : {QStringLiteral("]]>"), QStringLiteral("<![CDATA[")}) {
        while (limpo.contains(marca)) {
            limpo.remove(marca);
            removido = true;
        }
    }
    texto = limpo;
    return removido;
}

TNFeXmlWriter::TNFeXmlWriter(TNFe& nfe) : NFe(nfe) { Opcoes(); }

std::unique_ptr<TDODaXmlWriterOptions> TNFeXmlWriter::CriarOpcoes()
{
    return std::make_unique<TNFeXmlWriterOptions>();
}

TNFeXmlWriter::No TNFeXmlWriter::EscreverCampo(TTipoCampoXml tipo, const QString& id, const QString& tag,
                                               qint16 minimo, qint16 maximo, qint16 ocorrencia,
                                               const QVariant& valor, const QString& descricao, bool normalizar,
                                               const QString& atributo)
{
    if ((tipo == tcxTexto || tipo == tcxTextoLivre || tipo == tcxTextoZeros) &&
        valor.typeId() == QMetaType::QString) {
        QString texto = valor.toString();
        if (LimparTextoXml(texto)) {
            RegistrarAlerta(id, tag, descricao, NFeXmlWriterU("Conteúdo inválido"));
            return TDFeRTCXmlWriter::EscreverCampo(tipo, id, tag, minimo, maximo, ocorrencia, texto, descricao,
                                                   normalizar, atributo);
        }
    }
    return TDFeRTCXmlWriter::EscreverCampo(tipo, id, tag, minimo, maximo, ocorrencia, valor, descricao, normalizar,
                                           atributo);
}

// Helpers -----------------------------------------------------------------------------------------

bool TNFeXmlWriter::Versao(double minimo) const { return NFe.infNFe->versao >= minimo - 0.0001; }

QString TNFeXmlWriter::DataHoraFuso(const QDateTime& dataHora) const
{
    return dataHora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           GetUTC(CodigoUFparaUF(NFe.ide->cUF), dataHora);
}

TNFeXmlWriter::No TNFeXmlWriter::Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max, int oc,
                                       const QVariant& valor, const char* descricao)
{
    return EscreverCampo(tipo, NFeXmlWriterU(id), NFeXmlWriterU(tag), static_cast<qint16>(min), static_cast<qint16>(max),
                         static_cast<qint16>(oc), valor, NFeXmlWriterU(descricao));
}

TNFeXmlWriter::No TNFeXmlWriter::Pct(const char* id, const char* tag, int oc, const Currency& valor,
                                     const char* descricao)
{
    return Campo(TipoPercentual, id, tag, 1, Layout310 ? 7 : 5, oc, valor.toDouble(), descricao);
}

void TNFeXmlWriter::Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem)
{
    RegistrarAlerta(NFeXmlWriterU(id), NFeXmlWriterU(tag), NFeXmlWriterU(descricao), NFeXmlWriterU(mensagem));
}

void TNFeXmlWriter::AlertaOcorrencias(const char* id, const char* tag, const char* descricao, int limite)
{
    RegistrarAlerta(NFeXmlWriterU(id), NFeXmlWriterU(tag), NFeXmlWriterU(descricao),
                    NFeXmlWriterU("Número de ocorrências maior que o máximo permitido - Máximo ") + QString::number(limite));
}

// Frame -------------------------------------------------------------------------------------------

bool TNFeXmlWriter::MontarDocumento()
{
    TIde& ide = *NFe.ide;
    ModeloRTC = ModeloDF;
    tpNFDebito = ide.tpNFDebito;
    Layout310 = Versao(3.10);
    TipoPercentual = Layout310 ? tcxDecimal4 : tcxDecimal2;
    TipoValorUnitario = Versao(2.00) ? tcxDecimal10 : tcxDecimal4;
    ListaDeAlertas.clear();

    const QString documento = NFe.avulsa->CNPJ.trimmed().isEmpty() ? NFe.emit->CNPJCPF : NFe.avulsa->CNPJ;
    ChaveDocumento = MontarChaveAcesso(ide.cUF, ide.dEmi, documento, ide.mod, ide.serie, ide.nNF,
                                       TipoEmissaoToStr(ide.tpEmis).toInt(), ide.cNF);
    NFe.infNFe->Id = QStringLiteral("NFe") + ChaveDocumento;
    ide.cDV = ChaveDocumento.right(1).toInt();
    ide.cNF = ChaveDocumento.mid(35, 8).toInt();

    Documento().Limpar();
    No nfe = CriarElemento(QStringLiteral("NFe"), kNamespaceNFe);
    TDODaXmlNode* noNFe = nullptr;
    if (!NFe.protNFe->nProt.isEmpty()) {
        No proc = CriarElemento(QStringLiteral("nfeProc"), kNamespaceNFe);
        proc->DefinirAtributo(QStringLiteral("versao"), VersaoTexto(NFe.infNFe->versao));
        noNFe = proc->AnexarFilho(std::move(nfe));
        Documento().SetRaiz(std::move(proc));
    } else {
        noNFe = Documento().SetRaiz(std::move(nfe));
    }

    noNFe->AnexarFilho(GerarInfNFe());

    if (!NFe.infNFeSupl->qrCode.isEmpty()) {
        QString qrCode = NFe.infNFeSupl->qrCode;
        const bool comCDATA = !qrCode.contains(QStringLiteral("?p="));
        if (LimparTextoXml(qrCode))
            Alerta("ZX02", "qrCode", "Texto com o QR-Code impresso no DANFE NFC-e.", "Conteúdo inválido");
        if (comCDATA) qrCode = QStringLiteral("<![CDATA[") + qrCode + QStringLiteral("]]>");
        TDODaXmlNode* supl = noNFe->AdicionarFilho(QStringLiteral("infNFeSupl"));
        // Written by the base so that the character-data markers reach the document.
        supl->AnexarFilho(TDFeRTCXmlWriter::EscreverCampo(
            tcxTexto, QStringLiteral("ZX02"), QStringLiteral("qrCode"), 60, 1000, 1, qrCode,
            NFeXmlWriterU("Texto com o QR-Code impresso no DANFE NFC-e."), false));
        if (Versao(4.00))
            supl->AnexarFilho(EscreverCampo(tcxTexto, QStringLiteral("ZX03"), QStringLiteral("urlChave"), 21, 100, 1,
                                            NFe.infNFeSupl->urlChave,
                                            NFeXmlWriterU("URL de consulta por chave de acesso a ser impressa no DANFE NFC-e"),
                                            false));
    }

    const TSignature& sig = *NFe.Signature;
    const bool assinada = !sig.DigestValue.isEmpty() && !sig.SignatureValue.isEmpty() && !sig.X509Certificate.isEmpty();
    const bool semAssinatura = sig.DigestValue.isEmpty() && sig.SignatureValue.isEmpty() && sig.X509Certificate.isEmpty();
    bool gerar = false;
    switch (OpcoesNFe().GerarAssinatura) {
    case TGerarAssinatura::gaSempre: gerar = true; break;
    case TGerarAssinatura::gaNunca: gerar = false; break;
    case TGerarAssinatura::gaSomenteAssinada: gerar = assinada; break;
    case TGerarAssinatura::gaSomenteNaoAssinada: gerar = semAssinatura; break;
    }
    if (gerar) {
        NFe.Signature->URI = QStringLiteral("#NFe") + ChaveSemPrefixo(NFe.infNFe->Id);
        noNFe->AnexarFilho(CriarNoAssinatura(*NFe.Signature));
    }

    if (!NFe.protNFe->nProt.isEmpty()) Documento().Raiz()->AnexarFilho(GerarProtNFe());
    return true;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarInfNFe()
{
    const TIde& ide = *NFe.ide;
    No inf = CriarElemento(QStringLiteral("infNFe"));
    inf->DefinirAtributo(QStringLiteral("Id"), NFe.infNFe->Id);
    inf->DefinirAtributo(QStringLiteral("versao"), VersaoTexto(NFe.infNFe->versao));
    inf->AnexarFilho(GerarIde());
    inf->AnexarFilho(GerarEmit());
    inf->AnexarFilho(GerarAvulsa());
    const bool semDest = ide.mod == 65 && NFe.dest->CNPJCPF.isEmpty() && NFe.dest->idEstrangeiro.isEmpty() &&
                         NFe.dest->enderDest->UF != QStringLiteral("EX");
    if (!semDest) inf->AnexarFilho(GerarDest());
    inf->AnexarFilho(GerarRetirada());
    inf->AnexarFilho(GerarEntrega());
    for (No& no : GerarAutXML()) inf->AnexarFilho(std::move(no));
    for (No& no : GerarDet()) inf->AnexarFilho(std::move(no));
    inf->AnexarFilho(GerarTotal());
    inf->AnexarFilho(GerarTransp());
    inf->AnexarFilho(GerarCobr());
    if ((Versao(3.00) && ide.mod != 55) || Versao(4.00))
        for (No& no : GerarPag()) inf->AnexarFilho(std::move(no));
    inf->AnexarFilho(GerarInfIntermed());
    inf->AnexarFilho(GerarInfAdic());
    inf->AnexarFilho(GerarExporta());
    inf->AnexarFilho(GerarCompra());
    inf->AnexarFilho(GerarCana());
    if (Versao(4.00)) inf->AnexarFilho(GerarInfRespTec());
    inf->AnexarFilho(GerarAgropecuario());
    return inf;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarProtNFe()
{
    const TProcDFe& p = *NFe.protNFe;
    No prot = CriarElemento(QStringLiteral("protNFe"));
    prot->DefinirAtributo(QStringLiteral("versao"), VersaoTexto(NFe.infNFe->versao));
    TDODaXmlNode* inf = prot->AdicionarFilho(QStringLiteral("infProt"));
    // The protocol's texts come from the authority's answer: nothing XML cannot hold reaches the
    // document (and no character-data marker turns a text into a section).
    auto filho = [inf](const char* nome, QString texto) {
        LimparTextoXml(texto);
        inf->AdicionarFilho(QString::fromUtf8(nome))->SetConteudo(texto);
    };
    filho("tpAmb", TipoAmbienteToStr(p.tpAmb));
    filho("verAplic", p.verAplic);
    filho("chNFe", p.chDFe);
    filho("dhRecbto", Versao(3.10) ? DataHoraFuso(p.dhRecbto)
                                   : p.dhRecbto.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    filho("nProt", p.nProt);
    filho("digVal", p.digVal);
    filho("cStat", QString::number(p.cStat));
    filho("xMotivo", p.xMotivo);
    return prot;
}

// Identification ----------------------------------------------------------------------------------

TNFeXmlWriter::No TNFeXmlWriter::GerarIde()
{
    TIde& ide = *NFe.ide;
    No no = CriarElemento(QStringLiteral("ide"));
    no->AnexarFilho(Campo(tcxInteiro, "B02", "cUF", 2, 2, 1, ide.cUF, "Código IBGE da UF"));
    if (!CodigoUFValido(ide.cUF)) Alerta("B02", "cUF", "Código IBGE da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxInteiro, "B03", "cNF", 8, 8, 1, ide.cNF, "Código Numérico que compõe a Chave de Acesso"));
    no->AnexarFilho(Campo(tcxTexto, "B04", "natOp", 1, 60, 1, ide.natOp, "Descrição da Natureza da Operação"));
    if (!Versao(4.00))
        no->AnexarFilho(Campo(tcxTexto, "B05", "indPag", 1, 1, 1, IndicadorPagamentoToStr(ide.indPag),
                              "Indicador da forma de pagamento"));
    no->AnexarFilho(Campo(tcxInteiro, "B06", "mod", 2, 2, 1, ide.mod, "Código do Modelo do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "B07", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "B08", "nNF", 1, 9, 1, ide.nNF, "Número do Documento Fiscal"));
    if (Versao(3.00)) {
        no->AnexarFilho(Campo(tcxTexto, "B09", "dhEmi", 25, 25, 1, DataHoraFuso(ide.dEmi),
                              "Data e hora de emissão do Documento Fiscal"));
        if (ide.mod == 55 && ide.dSaiEnt.isValid() && ide.dSaiEnt.date() > QDate(1899, 12, 30))
            no->AnexarFilho(Campo(tcxTexto, "B10", "dhSaiEnt", 25, 25, 0, DataHoraFuso(ide.dSaiEnt),
                                  "Data e hora de Saída ou da Entrada da Mercadoria/Produto"));
    } else {
        no->AnexarFilho(Campo(tcxData, "B09", "dEmi", 10, 10, 1, ide.dEmi, "Data de emissão do Documento Fiscal"));
        no->AnexarFilho(Campo(tcxData, "B10", "dSaiEnt", 10, 10, 0, ide.dSaiEnt,
                              "Data de Saída ou de Entrada da Nota Fiscal"));
        if (ide.dSaiEnt.isValid() && ide.dSaiEnt.date() > QDate(1899, 12, 30))
            no->AnexarFilho(Campo(tcxHora, "B10a", "hSaiEnt", 8, 8, 0, ide.hSaiEnt, "Hora de Saída ou de Entrada"));
    }
    if (ide.dPrevEntrega.isValid())
        no->AnexarFilho(Campo(tcxData, "B09", "dPrevEntrega", 10, 10, 0, ide.dPrevEntrega,
                              "Data da previsão de entrega ou disponibilização do bem"));
    no->AnexarFilho(Campo(tcxTexto, "B11", "tpNF", 1, 1, 1, TipoNFeToStr(ide.tpNF), "Tipo do Documento Fiscal"));
    if (Versao(3.00))
        no->AnexarFilho(Campo(tcxTexto, "B11a", "idDest", 1, 1, 1, DestinoOperacaoToStr(ide.idDest),
                              "Identificador de Local de destino da operação"));
    no->AnexarFilho(Campo(tcxInteiro, "B12", "cMunFG", 7, 7, 1, ide.cMunFG, "Código do Município FG"));
    if (!CodigoMunicipioValido(ide.cMunFG)) Alerta("B12", "cMunFG", "Código do Município FG", "Conteúdo inválido");
    if (ide.cMunFGIBS > 0) {
        const char* desc = "Código do Município de consumo, fato gerador do IBS / CBS";
        no->AnexarFilho(Campo(tcxInteiro, "B12a", "cMunFGIBS", 7, 7, 0, ide.cMunFGIBS, desc));
        if (!CodigoMunicipioValido(ide.cMunFGIBS)) Alerta("B12a", "cMunFGIBS", desc, "Conteúdo inválido");
    }
    if (!Versao(3.00))
        for (No& ref : GerarNFref()) no->AnexarFilho(std::move(ref));
    no->AnexarFilho(Campo(tcxTexto, "B21", "tpImp", 1, 1, 1, TipoImpressaoToStr(ide.tpImp), "Formato de Impressão do DANFE"));
    no->AnexarFilho(Campo(tcxTexto, "B22", "tpEmis", 1, 1, 1, TipoEmissaoToStr(ide.tpEmis), "Forma de Emissão da NF-e"));
    no->AnexarFilho(Campo(tcxInteiro, "B23", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador da Chave de Acesso da NF-e"));
    no->AnexarFilho(Campo(tcxTexto, "B24", "tpAmb", 1, 1, 1, TipoAmbienteToStr(ide.tpAmb), "Identificação do Ambiente"));
    no->AnexarFilho(Campo(tcxTexto, "B25", "finNFe", 1, 1, 1, FinalidadeNFeToStr(ide.finNFe), "Finalidade de emissão da NF-e"));
    if (Versao(4.00)) {
        if (ide.finNFe == TdfeFinalidadeNFe::fnDebito)
            no->AnexarFilho(Campo(tcxTexto, "B25a", "tpNFDebito", 2, 2, 0, tpNFDebitoToStr(ide.tpNFDebito),
                                  "Tipo de Nota de Débito"));
        if (ide.finNFe == TdfeFinalidadeNFe::fnCredito)
            no->AnexarFilho(Campo(tcxTexto, "B25b", "tpNFCredito", 2, 2, 0, tpNFCreditoToStr(ide.tpNFCredito),
                                  "Tipo de Nota de Crédito"));
    }
    if (Versao(3.00)) {
        no->AnexarFilho(Campo(tcxTexto, "B25a", "indFinal", 1, 1, 1, ConsumidorFinalToStr(ide.indFinal),
                              "Indica operação com Consumidor final"));
        no->AnexarFilho(Campo(tcxTexto, "B25b", "indPres", 1, 1, 1, PresencaCompradorToStr(ide.indPres),
                              "Indicador de presença do comprador no estabelecimento comercial no momento da operação"));
    }
    if (Versao(4.00)) {
        no->AnexarFilho(Campo(tcxTexto, "B25b", "indIntermed", 1, 1, 0, indIntermedToStr(ide.indIntermed),
                              "Indicador de intermediador/marketplace"));
        QString cIndOp = ide.cIndOp.trimmed();
        if (!cIndOp.isEmpty() && cIndOp.size() < 6) cIndOp = cIndOp.rightJustified(6, u'0');
        no->AnexarFilho(Campo(tcxTexto, "B25c", "cIndOp", 6, 6, 0, cIndOp, "Código indicador da operação"));
    }
    no->AnexarFilho(Campo(tcxTexto, "B26", "procEmi", 1, 1, 1, ProcessoEmissaoToStr(ide.procEmi),
                          "Processo de emissão da NF-e"));
    no->AnexarFilho(Campo(tcxTexto, "B27", "verProc", 1, 20, 1, ide.verProc, "Versão do Processo de emissão da NF-e"));
    const bool contingencia = (ide.dhCont.isValid() && ide.dhCont.date() > QDate(1899, 12, 30)) || !ide.xJust.isEmpty();
    if (contingencia) {
        if (Versao(3.00))
            no->AnexarFilho(Campo(tcxTexto, "B28", "dhCont", 25, 25, 1, DataHoraFuso(ide.dhCont),
                                  "Data e Hora da entrada em contingência"));
        else
            no->AnexarFilho(Campo(tcxTexto, "B28", "dhCont", 19, 19, 1,
                                  ide.dhCont.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
                                  "Data e Hora da entrada em contingência"));
        no->AnexarFilho(Campo(tcxTexto, "B29", "xJust", 1, 256, 1, ide.xJust, "Justificativa da entrada em contingência"));
    }
    if (Versao(3.00))
        for (No& ref : GerarNFref()) no->AnexarFilho(std::move(ref));
    no->AnexarFilho(GerarGCompraGov(*ide.gCompraGov));
    no->AnexarFilho(GerarGPagAntecipado(*ide.gPagAntecipado));
    return no;
}

TNFeXmlWriter::Nos TNFeXmlWriter::GerarNFref()
{
    Nos nos;
    const TNFrefCollection& refs = *NFe.ide->NFref;
    for (int i = 0; i < refs.Count(); ++i) {
        const TNFrefCollectionItem& r = *refs[i];
        No no = CriarElemento(QStringLiteral("NFref"));
        if (!r.refNFe.isEmpty() || !r.refNFeSig.isEmpty()) no->AnexarFilho(GerarRefNFe(i));
        if (r.refNF->nNF > 0) no->AnexarFilho(GerarRefNF(i));
        if (r.refNFP->nNF > 0) no->AnexarFilho(GerarRefNFP(i));
        if (!r.refCTe.isEmpty()) no->AnexarFilho(GerarRefCTe(i));
        if (!r.refECF->nCOO.isEmpty()) no->AnexarFilho(GerarRefECF(i));
        nos.push_back(std::move(no));
    }
    if (refs.Count() > 999) AlertaOcorrencias("B12a", "NFref", "Quantidade de Documento Fiscal", 999);
    return nos;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarRefNFe(int i)
{
    const TNFrefCollectionItem& r = *(*NFe.ide->NFref)[i];
    if (!r.refNFe.isEmpty()) {
        const char* desc = "Chave de acesso das NF-e referenciadas";
        No no = Campo(tcxTexto, "B13", "refNFe", 44, 44, 1, ChaveSemPrefixo(r.refNFe), desc);
        if (!ChaveAcessoValida(r.refNFe)) Alerta("B13", "refNFe", desc, "Conteúdo inválido");
        return no;
    }
    return Campo(tcxTexto, "B13", "refNFeSig", 44, 44, 1, ChaveSemPrefixo(r.refNFeSig),
                 "Chave de acesso das NF-e referenciadas");
}

TNFeXmlWriter::No TNFeXmlWriter::GerarRefNF(int i)
{
    const TRefNF& r = *(*NFe.ide->NFref)[i]->refNF;
    No no = CriarElemento(QStringLiteral("refNF"));
    no->AnexarFilho(Campo(tcxInteiro, "B15", "cUF", 2, 2, 1, r.cUF, "Código IBGE da UF"));
    if (!CodigoUFValido(r.cUF)) Alerta("B15", "cUF", "Código IBGE da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "B16", "AAMM", 4, 4, 1, r.AAMM, "Ano e Mês"));
    if (!AAMMValido(r.AAMM)) Alerta("B16", "AAMM", "Ano e Mês", "Periodo inválido");
    no->AnexarFilho(EscreverCNPJ(QStringLiteral("B17"), r.CNPJ, 1058));
    no->AnexarFilho(Campo(tcxInteiro, "B18", "mod", 2, 2, 1, r.mod, "Modelo do Documento Fiscal"));
    if (!ModeloNFReferenciadaValido(r.mod, NFe.infNFe->versao))
        Alerta("B18", "mod", "Modelo do Documento Fiscal", "Modelo de documento inválido");
    no->AnexarFilho(Campo(tcxInteiro, "B19", "serie", 1, 3, 1, r.serie, "Série do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "B20", "nNF", 1, 9, 1, r.nNF, "Número do Documento Fiscal"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarRefNFP(int i)
{
    const TRefNFP& r = *(*NFe.ide->NFref)[i]->refNFP;
    No no = CriarElemento(QStringLiteral("refNFP"));
    no->AnexarFilho(Campo(tcxInteiro, "B20b", "cUF", 2, 2, 1, r.cUF, "Código IBGE da UF"));
    if (!CodigoUFValido(r.cUF)) Alerta("B20b", "cUF", "Código IBGE da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "B20c", "AAMM", 4, 4, 1, r.AAMM, "Ano e Mês"));
    if (!AAMMValido(r.AAMM)) Alerta("B20c", "AAMM", "Ano e Mês", "Periodo inválido");
    no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("B20d"), QStringLiteral("B20e"), r.CNPJCPF));
    no->AnexarFilho(Campo(tcxTexto, "B20f", "IE", 1, 14, 1, r.IE, "IE do emitente da NF de Produtor"));
    no->AnexarFilho(Campo(tcxInteiro, "B20f", "mod", 2, 2, 1, r.mod.toInt(), "Código do modelo do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "B20g", "serie", 1, 3, 1, r.serie, "Série do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "B20h", "nNF", 1, 9, 1, r.nNF, "Número do Documento Fiscal"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarRefCTe(int i)
{
    const TNFrefCollectionItem& r = *(*NFe.ide->NFref)[i];
    const char* desc = "Chave de acesso do CT-e referenciado";
    No no = Campo(tcxTexto, "B20i", "refCTe", 44, 44, 1, ChaveSemPrefixo(r.refCTe), desc);
    if (!ChaveAcessoValida(r.refCTe)) Alerta("B20i", "refCTe", desc, "Conteúdo inválido");
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarRefECF(int i)
{
    const TRefECF& r = *(*NFe.ide->NFref)[i]->refECF;
    No no = CriarElemento(QStringLiteral("refECF"));
    no->AnexarFilho(Campo(tcxTexto, "B20k", "mod", 2, 2, 1, ECFModRefToStr(r.mod), "Modelo do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "B20l", "nECF", 3, 3, 1, r.nECF.toInt(), "Número de ordem sequencial do ECF"));
    no->AnexarFilho(Campo(tcxInteiro, "B20m", "nCOO", 6, 6, 1, r.nCOO.toInt(), "Número do Contador de Ordem de Operação"));
    return no;
}

// Parties -----------------------------------------------------------------------------------------

void TNFeXmlWriter::NormalizarEndereco(int& cMun, QString& xMun, QString& uf, int cPais)
{
    if (cPais == 0) cPais = 1058;
    if (cPais != 1058) {
        cMun = 9999999;
        xMun = QStringLiteral("EXTERIOR");
        uf = QStringLiteral("EX");
    }
    if (!OpcoesNFe().NormatizarMunicipios) return;
    const QString pasta = OpcoesNFe().PathArquivoMunicipios;
    if (cMun == 0 && xMun != QStringLiteral("EXTERIOR")) {
        cMun = BuscarCodigoMunicipio(xMun, uf, pasta);
    } else if (xMun.isEmpty() && cMun != 9999999) {
        BuscarMunicipioPorCodigo(cMun, uf, pasta, xMun);
    }
}

TNFeXmlWriter::No TNFeXmlWriter::GerarEndereco(const char* nome, const char* l, const TenderEmit& e, bool emitente,
                                               QString* ufNormalizada)
{
    const QString letra = NFeXmlWriterU(l);
    auto id = [&letra](int n) -> QString { return letra + QString::number(n).rightJustified(2, u'0'); };
    auto campo = [&](TTipoCampoXml t, const QString& ident, const char* tag, int min, int max, int oc,
                     const QVariant& v, const char* desc) {
        return EscreverCampo(t, ident, NFeXmlWriterU(tag), static_cast<qint16>(min), static_cast<qint16>(max),
                             static_cast<qint16>(oc), v, NFeXmlWriterU(desc));
    };
    int cMun = e.cMun;
    QString xMun = e.xMun;
    QString uf = e.UF;
    const int cPais = emitente ? 1058 : e.cPais;
    NormalizarEndereco(cMun, xMun, uf, cPais);
    if (ufNormalizada) *ufNormalizada = uf;
    const bool dest = !emitente;

    No no = CriarElemento(NFeXmlWriterU(nome));
    no->AnexarFilho(campo(tcxTexto, id(6), "xLgr", 2, 60, 1, e.xLgr, "Logradouro"));
    no->AnexarFilho(campo(tcxTexto, id(7), "nro", 1, 60, 1,
                          AjustarNumeroEndereco(OpcoesNFe().CompletarNumeroEndereco, e.nro), "Número"));
    no->AnexarFilho(campo(tcxTexto, id(8), "xCpl", 1, 60, 0, e.xCpl, "Complemento"));
    no->AnexarFilho(campo(tcxTexto, id(9), "xBairro", dest ? 1 : 2, 60, 1, e.xBairro, "Bairro"));
    no->AnexarFilho(campo(tcxInteiro, id(10), "cMun", 1, 7, 1, cMun, "Código do município"));
    if (!CodigoMunicipioValido(cMun))
        RegistrarAlerta(id(10), QStringLiteral("cMun"), NFeXmlWriterU("Código IBGE do município"), NFeXmlWriterU("Conteúdo inválido"));
    no->AnexarFilho(campo(tcxTexto, id(11), "xMun", 2, 60, 1, xMun, "Nome do município"));
    no->AnexarFilho(campo(tcxTexto, id(12), "UF", 2, 2, 1, uf, "Sigla da UF"));
    if (!SiglaUFValida(uf)) RegistrarAlerta(id(12), QStringLiteral("UF"), NFeXmlWriterU("Sigla da UF"), NFeXmlWriterU("Conteúdo inválido"));
    no->AnexarFilho(campo(tcxInteiro, id(13), "CEP", 8, 8, emitente ? 1 : 0, e.CEP, "Código do CEP"));
    if (emitente) {
        no->AnexarFilho(campo(tcxInteiro, id(14), "cPais", 4, 4, 0, 1058, "Código do País"));
        no->AnexarFilho(campo(tcxTexto, id(15), "xPais", 1, 60, 0, e.xPais, "Nome do País"));
    } else {
        no->AnexarFilho(campo(tcxInteiro, id(14), "cPais", 2, 4, 0, e.cPais, "Código do País"));
        if (CodigoPaisValido(e.cPais == 0 ? 1058 : e.cPais) < 0)
            RegistrarAlerta(id(14), QStringLiteral("cPais"), NFeXmlWriterU("Código do País"), NFeXmlWriterU("Conteúdo inválido"));
        no->AnexarFilho(campo(tcxTexto, id(15), "xPais", 2, 60, 0, e.xPais, "Nome do País"));
    }
    no->AnexarFilho(campo(tcxTexto, id(16), "fone", 6, 14, 0, OnlyNumber(e.fone), "Telefone"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarEmit()
{
    const TEmit& e = *NFe.emit;
    No no = CriarElemento(QStringLiteral("emit"));
    no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), e.CNPJCPF));
    no->AnexarFilho(Campo(tcxTexto, "C03", "xNome", 2, 60, 1, e.xNome, "Razão Social ou Nome do Emitente"));
    no->AnexarFilho(Campo(tcxTexto, "C04", "xFant", 1, 60, 0, e.xFant, "Nome fantasia"));
    no->AnexarFilho(GerarEnderEmit());
    const QString ie = e.IE.trimmed().toUpper() == QStringLiteral("ISENTO") ? QStringLiteral("ISENTO") : OnlyNumber(e.IE);
    no->AnexarFilho(Campo(tcxTexto, "C17", "IE", 0, 14, 1, ie, "Inscrição Estadual"));
    if (OpcoesNFe().ConferirInscricoes && ProcessoEmissaoToStr(NFe.ide->procEmi) != QStringLiteral("1")) {
        if (ie.isEmpty())
            Alerta("C17", "IE", "Inscrição Estadual", "Nenhum valor informado");
        else if (!IEValida(ie, CodigoUFparaUF(NFe.ide->cUF)))
            Alerta("C17", "IE", "Inscrição Estadual", "Conteúdo inválido");
    }
    no->AnexarFilho(Campo(tcxTexto, "C18", "IEST", 2, 14, 0, e.IEST, "Inscrição Estadual do Substituto Tributário"));
    no->AnexarFilho(Campo(tcxTexto, "C19", "IM", 1, 15, 0, e.IM, "Inscrição Municipal"));
    if (!e.IM.isEmpty()) no->AnexarFilho(Campo(tcxTexto, "C20", "CNAE", 7, 7, 0, e.CNAE, "CNAE fiscal"));
    if (Versao(2.00)) no->AnexarFilho(Campo(tcxTexto, "C21", "CRT", 1, 1, 1, CRTToStr(e.CRT), "Código de Regime Tributário"));
    no->AnexarFilho(Campo(tcxTexto, "C22", "ISUFEmit", 8, 9, 0, e.ISUFEmit, "Inscrição na SUFRAMA"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarEnderEmit() { return GerarEndereco("enderEmit", "C", *NFe.emit->enderEmit, true); }

TNFeXmlWriter::No TNFeXmlWriter::GerarAvulsa()
{
    const TAvulsa& a = *NFe.avulsa;
    if (a.CNPJ.trimmed().isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("avulsa"));
    no->AnexarFilho(Campo(tcxTexto, "D02", "CNPJ", 14, 14, 1, a.CNPJ, "CNPJ do órgão emissor"));
    no->AnexarFilho(Campo(tcxTexto, "D03", "xOrgao", 1, 60, 1, a.xOrgao, "Órgão emitente"));
    no->AnexarFilho(Campo(tcxTexto, "D04", "matr", 1, 60, 1, a.matr, "Matrícula do agente"));
    no->AnexarFilho(Campo(tcxTexto, "D05", "xAgente", 1, 60, 1, a.xAgente, "Nome do agente"));
    no->AnexarFilho(Campo(tcxTexto, "D06", "fone", 6, 14, 0, OnlyNumber(a.fone), "Telefone"));
    no->AnexarFilho(Campo(tcxTexto, "D07", "UF", 2, 2, 1, a.UF, "Sigla da UF"));
    if (!SiglaUFValida(a.UF)) Alerta("D07", "UF", "Sigla da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "D08", "nDAR", 1, 60, 0, a.nDAR, "Número do Documento de Arrecadação de Receita"));
    no->AnexarFilho(Campo(tcxData, "D09", "dEmi", 10, 10, 0, a.dEmi, "Data de emissão do DAR"));
    no->AnexarFilho(Campo(tcxDecimal2, "D10", "vDAR", 1, 15, 0, a.vDAR.toDouble(), "Valor Total constante no DAR"));
    no->AnexarFilho(Campo(tcxTexto, "D11", "repEmi", 1, 60, 1, a.repEmi, "Repartição Fiscal emitente"));
    no->AnexarFilho(Campo(tcxData, "D12", "dPag", 10, 10, 0, a.dPag, "Data de pagamento do DAR"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarDest()
{
    TDest& d = *NFe.dest;
    const TIde& ide = *NFe.ide;
    const bool nfe = ide.mod == 55;
    No no = CriarElemento(QStringLiteral("dest"));
    const int pais = d.enderDest->cPais;
    if (Versao(3.00) && (!d.idEstrangeiro.isEmpty() || (pais != 0 && pais != 1058)))
        no->AnexarFilho(Campo(tcxTexto, "E03a", "idEstrangeiro", 0, 20, 1, d.idEstrangeiro,
                              "Identificação do destinatário no caso de comprador estrangeiro"));
    else
        no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), d.CNPJCPF, nfe || !Versao(3.00)));
    if (ide.tpAmb == TDODaTipoAmbiente::taHomologacao)
        d.xNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    no->AnexarFilho(Campo(tcxTexto, "E04", "xNome", 2, 60, nfe ? 1 : 0, d.xNome, "Razão Social ou nome do destinatário"));
    QString uf;
    if (nfe || !d.enderDest->xLgr.isEmpty()) no->AnexarFilho(GerarEnderDest(uf));
    if (Versao(3.10))
        no->AnexarFilho(Campo(tcxTexto, "E16a", "indIEDest", 1, 1, 1, IndIEDestToStr(d.indIEDest),
                              "Indicador da IE do destinatário"));
    else
        d.indIEDest = TindIEDest::inContribuinte;
    const bool isento = d.IE.trimmed().toUpper() == QStringLiteral("ISENTO");
    if (d.indIEDest != TindIEDest::inIsento && (!d.IE.isEmpty() || !Versao(3.00))) {
        if (d.IE.isEmpty())
            no->AnexarFilho(Campo(tcxTexto, "E17", "IE", 0, 14, 1, QString(), "Inscrição Estadual"));
        else if (isento)
            no->AnexarFilho(Campo(tcxTexto, "E17", "IE", 0, 14, 1, QStringLiteral("ISENTO"), "Inscrição Estadual"));
        else if (!(ide.mod == 65 && d.IE.trimmed().isEmpty()))
            no->AnexarFilho(Campo(tcxTexto, "E17", "IE", 0, 14, 1, OnlyNumber(d.IE), "Inscrição Estadual"));
    }
    if (OpcoesNFe().ConferirInscricoes && !d.IE.isEmpty() && !isento && !IEValida(OnlyNumber(d.IE), uf))
        Alerta("E17", "IE", "Inscrição Estadual", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "E18", "ISUF", 8, 9, 0, d.ISUF, "Inscrição na SUFRAMA"));
    if (OpcoesNFe().ConferirInscricoes && !d.ISUF.isEmpty() && !InscricaoSuframaValida(d.ISUF))
        Alerta("E18", "ISUF", "Inscrição na SUFRAMA", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "E18a", "IM", 1, 15, 0, d.IM, "Inscrição Municipal do tomador do serviço"));
    no->AnexarFilho(Campo(tcxTexto, "E19", "email", 1, 60, 0, d.email, "Email"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarEnderDest(QString& ufNormalizada)
{
    return GerarEndereco("enderDest", "E", *NFe.dest->enderDest, false, &ufNormalizada);
}

TNFeXmlWriter::No TNFeXmlWriter::GerarLocal(const TRetirada& r, const char* nome, const char* l)
{
    if (r.xLgr.trimmed().isEmpty()) return nullptr;
    const QString letra = NFeXmlWriterU(l);
    auto campo = [&](TTipoCampoXml t, const char* num, const char* tag, int min, int max, int oc, const QVariant& v,
                     const char* desc) {
        return EscreverCampo(t, letra + NFeXmlWriterU(num), NFeXmlWriterU(tag), static_cast<qint16>(min), static_cast<qint16>(max),
                             static_cast<qint16>(oc), v, NFeXmlWriterU(desc));
    };
    int cMun = r.cMun;
    QString xMun = r.xMun;
    QString uf = r.UF;
    NormalizarEndereco(cMun, xMun, uf, r.cPais);
    No no = CriarElemento(NFeXmlWriterU(nome));
    no->AnexarFilho(EscreverCNPJCPF(letra + QStringLiteral("02"), letra + QStringLiteral("02a"), r.CNPJCPF, true, false));
    no->AnexarFilho(campo(tcxTexto, "02b", "xNome", 2, 60, 0, r.xNome, "Razão Social ou Nome"));
    no->AnexarFilho(campo(tcxTexto, "03", "xLgr", 2, 60, 1, r.xLgr, "Logradouro"));
    no->AnexarFilho(campo(tcxTexto, "04", "nro", 1, 60, 1, AjustarNumeroEndereco(OpcoesNFe().CompletarNumeroEndereco, r.nro),
                          "Número"));
    no->AnexarFilho(campo(tcxTexto, "05", "xCpl", 1, 60, 0, r.xCpl, "Complemento"));
    no->AnexarFilho(campo(tcxTexto, "06", "xBairro", 2, 60, 1, r.xBairro, "Bairro"));
    no->AnexarFilho(campo(tcxInteiro, "07", "cMun", 1, 7, 1, cMun, "Código do município"));
    if (!CodigoMunicipioValido(cMun))
        RegistrarAlerta(letra + QStringLiteral("07"), QStringLiteral("cMun"), NFeXmlWriterU("Código IBGE do município"),
                        NFeXmlWriterU("Conteúdo inválido"));
    no->AnexarFilho(campo(tcxTexto, "08", "xMun", 2, 60, 1, xMun, "Nome do município"));
    no->AnexarFilho(campo(tcxTexto, "09", "UF", 2, 2, 1, uf, "Sigla da UF"));
    if (!SiglaUFValida(uf))
        RegistrarAlerta(letra + QStringLiteral("09"), QStringLiteral("UF"), NFeXmlWriterU("Sigla da UF"), NFeXmlWriterU("Conteúdo inválido"));
    no->AnexarFilho(campo(tcxInteiro, "10", "CEP", 8, 8, 0, r.CEP, "Código do CEP"));
    no->AnexarFilho(campo(tcxInteiro, "11", "cPais", 1, 4, 0, r.cPais, "Código do País"));
    if (CodigoPaisValido(r.cPais == 0 ? 1058 : r.cPais) < 0)
        RegistrarAlerta(letra + QStringLiteral("11"), QStringLiteral("cPais"), NFeXmlWriterU("Código do País"), NFeXmlWriterU("Conteúdo inválido"));
    no->AnexarFilho(campo(tcxTexto, "12", "xPais", 2, 60, 0, r.xPais, "Nome do País"));
    no->AnexarFilho(campo(tcxTexto, "13", "fone", 6, 14, 0, OnlyNumber(r.fone), "Telefone"));
    no->AnexarFilho(campo(tcxTexto, "14", "email", 1, 60, 0, r.email, "Endereço de e-mail"));
    no->AnexarFilho(campo(tcxTexto, "15", "IE", 2, 14, 0, OnlyNumber(r.IE), "Inscrição Estadual"));
    return no;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarRetirada() { return GerarLocal(*NFe.retirada, "retirada", "F"); }

TNFeXmlWriter::No TNFeXmlWriter::GerarEntrega() { return GerarLocal(*NFe.entrega, "entrega", "G"); }

TNFeXmlWriter::Nos TNFeXmlWriter::GerarAutXML()
{
    Nos nos;
    for (const TautXMLCollectionItem* a : *NFe.autXML) {
        No no = CriarElemento(QStringLiteral("autXML"));
        no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("G51"), QStringLiteral("G52"), a->CNPJCPF));
        nos.push_back(std::move(no));
    }
    if (NFe.autXML->Count() > 10) AlertaOcorrencias("G50", "autXML", "", 10);
    return nos;
}

TNFeXmlWriter::No TNFeXmlWriter::GerarInfRespTec()
{
    const TinfRespTec& r = *NFe.infRespTec;
    if (r.CNPJ.isEmpty()) return nullptr;
    No no = CriarElemento(QStringLiteral("infRespTec"));
    no->AnexarFilho(EscreverCNPJ(QStringLiteral("#82"), r.CNPJ, 1058));
    no->AnexarFilho(Campo(tcxTexto, "#083", "xContato", 2, 60, 1, r.xContato, "Nome da pessoa a ser contatada"));
    no->AnexarFilho(Campo(tcxTexto, "#084", "email", 6, 60, 1, r.email, "E-mail da pessoa jurídica a ser contatada"));
    no->AnexarFilho(Campo(tcxTexto, "#085", "fone", 7, 12, 1, r.fone, "Telefone da pessoa jurídica a ser contatada"));
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        no->AnexarFilho(Campo(tcxInteiro, "#086", "idCSRT", 2, 2, 1, IdCSRT, "Identificador do CSRT"));
        no->AnexarFilho(Campo(tcxTexto, "#087", "hashCSRT", 28, 28, 1, HashResponsavelTecnico(CSRT, ChaveDocumento),
                              "Hash do CSRT"));
    }
    return no;
}

} // namespace doda

#include "doda/dfe/mdfe/DODaMDFeXmlWriter.h"

#include "doda/dfe/base/DODaIBGE.h"
#include "doda/dfe/base/DODaUtil.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h" // LimparTextoXml

namespace doda::mdfe {

namespace {

const QString kMDFeWriterNamespace = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");

QString MDFeWriterU(const char* texto) { return QString::fromUtf8(texto); }

QString MDFeWriterVersao(double versao) { return QString::number(versao, 'f', 2); }

} // namespace

TMDFeXmlWriter::TMDFeXmlWriter(TMDFe& mdfe) : MDFe(mdfe) { Opcoes(); }

std::unique_ptr<TDODaXmlWriterOptions> TMDFeXmlWriter::CriarOpcoes()
{
    return std::make_unique<TMDFeXmlWriterOptions>();
}

TMDFeXmlWriter::No TMDFeXmlWriter::EscreverCampo(TTipoCampoXml tipo, const QString& id, const QString& tag,
                                                 qint16 minimo, qint16 maximo, qint16 ocorrencia,
                                                 const QVariant& valor, const QString& descricao, bool normalizar,
                                                 const QString& atributo)
{
    if (normalizar && tipo == tcxTexto && valor.typeId() == QMetaType::QString) {
        QString texto = valor.toString();
        if (LimparTextoXml(texto)) {
            RegistrarAlerta(id, tag, descricao, MDFeWriterU("Conteúdo inválido"));
            return TDODaXmlWriter::EscreverCampo(tipo, id, tag, minimo, maximo, ocorrencia, texto, descricao,
                                                 normalizar, atributo);
        }
    }
    return TDODaXmlWriter::EscreverCampo(tipo, id, tag, minimo, maximo, ocorrencia, valor, descricao, normalizar,
                                         atributo);
}

// Helpers -----------------------------------------------------------------------------------------

TMDFeXmlWriter::No TMDFeXmlWriter::Campo(TTipoCampoXml tipo, const char* id, const char* tag, int min, int max,
                                         int oc, const QVariant& valor, const char* descricao)
{
    return EscreverCampo(tipo, MDFeWriterU(id), MDFeWriterU(tag), static_cast<qint16>(min),
                         static_cast<qint16>(max), static_cast<qint16>(oc), valor, MDFeWriterU(descricao));
}

void TMDFeXmlWriter::Alerta(const char* id, const char* tag, const char* descricao, const char* mensagem)
{
    RegistrarAlerta(MDFeWriterU(id), MDFeWriterU(tag), MDFeWriterU(descricao), MDFeWriterU(mensagem));
}

void TMDFeXmlWriter::Limite(const char* id, const char* tag, int quantidade, int maximo)
{
    if (quantidade > maximo)
        RegistrarAlerta(MDFeWriterU(id), MDFeWriterU(tag), QString(),
                        MDFeWriterU("Número de ocorrências maior que o máximo permitido - Máximo ") +
                            QString::number(maximo));
}

void TMDFeXmlWriter::Anexar(TDODaXmlNode& pai, Nos&& nos)
{
    for (No& no : nos) pai.AnexarFilho(std::move(no));
}

QString TMDFeXmlWriter::DataHoraComFuso(const QDateTime& dataHora) const
{
    return dataHora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           GetUTC(CodigoUFparaUF(MDFe.ide->cUF), dataHora, UsarTimeZone ? &TimeZone : nullptr);
}

TMDFeXmlWriter::Nos TMDFeXmlWriter::GerarLacres(const TlacresCollection& lista, const char* tag,
                                                const char* idLacre, const char* idLimite, int maximo)
{
    Nos nos;
    for (const TlacresCollectionItem* item : lista) {
        No no = CriarElemento(MDFeWriterU(tag));
        no->AnexarFilho(Campo(tcxTexto, idLacre, "nLacre", 1, 20, 1, item->nLacre, "Número dos Lacres"));
        nos.push_back(std::move(no));
    }
    Limite(idLimite, tag, lista.Count(), maximo);
    return nos;
}

// Frame -------------------------------------------------------------------------------------------

bool TMDFeXmlWriter::MontarDocumento()
{
    TIde& ide = *MDFe.ide;
    ListaDeAlertas.clear();
    bool versaoConhecida = false;
    VersaoDF = DblToVersaoMDFe(versaoConhecida, MDFe.infMDFe->versao);

    ChaveMDFe = MontarChaveAcesso(ide.cUF, ide.dhEmi, MDFe.emit->CNPJCPF, ide.mod.toInt(), ide.serie, ide.nMDF,
                                  TipoEmissaoToStr(ide.tpEmis).toInt(), ide.cMDF);
    MDFe.infMDFe->Id = QStringLiteral("MDFe") + ChaveMDFe;
    ide.cDV = DigitoDaChave(MDFe.infMDFe->Id);
    ide.cMDF = CodigoNumericoDaChave(MDFe.infMDFe->Id);

    Documento().Limpar();
    No mdfe = CriarElemento(QStringLiteral("MDFe"), kMDFeWriterNamespace);
    TDODaXmlNode* noMDFe = nullptr;
    const bool processado = !MDFe.procMDFe->nProt.isEmpty();
    if (processado) {
        No proc = CriarElemento(QStringLiteral("mdfeProc"), kMDFeWriterNamespace);
        proc->DefinirAtributo(QStringLiteral("versao"), MDFeWriterVersao(MDFe.infMDFe->versao));
        noMDFe = proc->AnexarFilho(std::move(mdfe));
        Documento().SetRaiz(std::move(proc));
    } else {
        noMDFe = Documento().SetRaiz(std::move(mdfe));
    }

    noMDFe->AnexarFilho(GerarInfMDFe());

    if (!MDFe.infMDFeSupl->qrCodMDFe.isEmpty()) {
        QString qrCode = MDFe.infMDFeSupl->qrCodMDFe;
        if (LimparTextoXml(qrCode))
            Alerta("#318", "qrCodMDFe", "Texto do QR-Code para consulta", "Conteúdo inválido");
        TDODaXmlNode* supl = noMDFe->AdicionarFilho(QStringLiteral("infMDFeSupl"));
        // Written by the base so that the character-data markers reach the document.
        supl->AnexarFilho(TDODaXmlWriter::EscreverCampo(
            tcxTexto, QStringLiteral("#318"), QStringLiteral("qrCodMDFe"), 50, 1000, 1,
            QString(QStringLiteral("<![CDATA[") + qrCode + QStringLiteral("]]>")),
            MDFeWriterU("Texto do QR-Code para consulta"), false));
    }

    const TSignature& sig = *MDFe.Signature;
    const bool assinada = !sig.DigestValue.isEmpty() && !sig.SignatureValue.isEmpty() && !sig.X509Certificate.isEmpty();
    const bool semAssinatura = sig.DigestValue.isEmpty() && sig.SignatureValue.isEmpty() && sig.X509Certificate.isEmpty();
    bool gerar = false;
    switch (OpcoesMDFe().ModoAssinatura) {
    case TModoAssinatura::maSempre: gerar = true; break;
    case TModoAssinatura::maNunca: gerar = false; break;
    case TModoAssinatura::maSeAssinado: gerar = assinada; break;
    case TModoAssinatura::maSeNaoAssinado: gerar = semAssinatura; break;
    }
    if (gerar) {
        MDFe.Signature->URI = QStringLiteral("#MDFe") + ChaveMDFe;
        noMDFe->AnexarFilho(CriarNoAssinatura(*MDFe.Signature));
    }

    if (processado) Documento().Raiz()->AnexarFilho(GerarProtMDFe());
    return true;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarInfMDFe()
{
    No inf = CriarElemento(QStringLiteral("infMDFe"));
    inf->DefinirAtributo(QStringLiteral("Id"), MDFe.infMDFe->Id);
    inf->DefinirAtributo(QStringLiteral("versao"), MDFeWriterVersao(MDFe.infMDFe->versao));
    inf->AnexarFilho(GerarIde());
    inf->AnexarFilho(GerarEmit());
    inf->AnexarFilho(GerarInfModal());
    inf->AnexarFilho(GerarInfDoc());
    if (V3()) {
        Anexar(*inf, GerarSeg());
        if (!MDFe.prodPred->xProd.isEmpty()) inf->AnexarFilho(GerarProdPred());
    }
    inf->AnexarFilho(GerarTot());
    Anexar(*inf, GerarLacres(*MDFe.lacres, "lacres", "#060", "#076", 990));
    Nos aut;
    for (const TautXMLCollectionItem* item : *MDFe.autXML) {
        No no = CriarElemento(QStringLiteral("autXML"));
        no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("#305"), QStringLiteral("#306"), item->CNPJCPF));
        aut.push_back(std::move(no));
    }
    Anexar(*inf, std::move(aut));
    Limite("#304", "autXML", MDFe.autXML->Count(), 10);
    if (No adic = GerarInfAdic()) inf->AnexarFilho(std::move(adic));
    if (V3()) {
        if (No resp = GerarInfRespTec()) inf->AnexarFilho(std::move(resp));
    }
    return inf;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarIde()
{
    const TIde& ide = *MDFe.ide;
    No no = CriarElemento(QStringLiteral("ide"));
    no->AnexarFilho(Campo(tcxInteiro, "#5", "cUF", 2, 2, 1, ide.cUF, "Código IBGE da UF"));
    if (!CodigoUFValido(ide.cUF)) Alerta("#5", "cUF", "Código IBGE da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "#6", "tpAmb", 1, 1, 1, TipoAmbienteToStr(ide.tpAmb), "Identificação do Ambiente"));
    no->AnexarFilho(Campo(tcxTexto, "#7", "tpEmit", 1, 1, 1, TpEmitenteMDFeToStr(ide.tpEmit), "Tipo do Emitente"));
    if (V3() && ide.tpTransp != TTransportadorMDFe::ttNenhum)
        no->AnexarFilho(Campo(tcxTexto, "#7", "tpTransp", 1, 1, 1, TransportadorMDFeToStr(ide.tpTransp),
                              "Tipo de Transportador"));
    no->AnexarFilho(Campo(tcxInteiro, "#7", "mod", 2, 2, 1, ide.mod.toInt(), "Modelo do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "#8", "serie", 1, 3, 1, ide.serie, "Série do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "#9", "nMDF", 1, 9, 1, ide.nMDF, "Numero do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "#10", "cMDF", 8, 8, 1, ide.cMDF, "Código do Documento Fiscal"));
    no->AnexarFilho(Campo(tcxInteiro, "#11", "cDV", 1, 1, 1, ide.cDV, "Digito Verificador"));
    no->AnexarFilho(Campo(tcxTexto, "#12", "modal", 1, 1, 1, ModalMDFeToStr(ide.modal), "Tipo de Modal"));
    if (V3())
        no->AnexarFilho(Campo(tcxTexto, "#13", "dhEmi", 25, 25, 1, DataHoraComFuso(ide.dhEmi), "Data de emissão"));
    else
        no->AnexarFilho(Campo(tcxDataHora, "#13", "dhEmi", 19, 19, 1, ide.dhEmi, "Data de emissão"));
    no->AnexarFilho(Campo(tcxTexto, "#14", "tpEmis", 1, 1, 1, TipoEmissaoToStr(ide.tpEmis), "Tipo de Emissão"));
    no->AnexarFilho(Campo(tcxTexto, "#16", "procEmi", 1, 1, 1, ProcessoEmissaoToStr(ide.procEmi),
                          "Processo de emissão do DF-e"));
    no->AnexarFilho(Campo(tcxTexto, "#17", "verProc", 1, 20, 1, ide.verProc, "Versão do processo de emissão"));
    no->AnexarFilho(Campo(tcxTexto, "#18", "UFIni", 2, 2, 1, ide.UFIni, "Sigla da UF"));
    if (!SiglaUFValida(ide.UFIni)) Alerta("#018", "UFIni", "Sigla da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "#19", "UFFim", 2, 2, 1, ide.UFFim, "Sigla da UF"));
    if (!SiglaUFValida(ide.UFFim)) Alerta("#019", "UFFim", "Sigla da UF", "Conteúdo inválido");

    for (const TinfMunCarregaCollectionItem* item : *ide.infMunCarrega) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infMunCarrega")));
        g->AnexarFilho(Campo(tcxInteiro, "#21", "cMunCarrega", 7, 7, 1, item->cMunCarrega,
                             "Código do Município de Carregamento"));
        g->AnexarFilho(Campo(tcxTexto, "#22", "xMunCarrega", 2, 60, 1, item->xMunCarrega,
                             "Nome do Município de Carregamento"));
    }
    Limite("#20", "infMunCarrega", ide.infMunCarrega->Count(), 50);
    for (const TinfPercursoCollectionItem* item : *ide.infPercurso) {
        TDODaXmlNode* g = no->AnexarFilho(CriarElemento(QStringLiteral("infPercurso")));
        g->AnexarFilho(Campo(tcxTexto, "#24", "UFPer", 2, 2, 1, item->UFPer, "Sigla da UF do percurso do veículo"));
    }
    Limite("#24", "infPercurso", ide.infPercurso->Count(), 25);

    if (ide.dhIniViagem.isValid() && ide.dhIniViagem.date() > QDate(1899, 12, 30)) {
        if (V3())
            no->AnexarFilho(Campo(tcxTexto, "#024a", "dhIniViagem", 25, 25, 1, DataHoraComFuso(ide.dhIniViagem),
                                  "Data e Hora previstas de Inicio da Viagem"));
        else
            no->AnexarFilho(Campo(tcxDataHora, "#024a", "dhIniViagem", 19, 19, 1, ide.dhIniViagem,
                                  "Data e Hora previstas de Inicio da Viagem"));
    }
    if (MDFe.infMDFe->versao >= 3) {
        if (ide.indCanalVerde == TIndicador::tiSim)
            no->AnexarFilho(Campo(tcxTexto, "#27", "indCanalVerde", 1, 1, 0, QStringLiteral("1"),
                                  "Indicador de Canal Verde"));
        if (ide.indCarregaPosterior == TIndicador::tiSim)
            no->AnexarFilho(Campo(tcxTexto, "#27", "indCarregaPosterior", 1, 1, 0, QStringLiteral("1"),
                                  "Indicador de Carregamento Posterior"));
    }
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarEmit()
{
    const Temit& emit = *MDFe.emit;
    No no = CriarElemento(QStringLiteral("emit"));
    no->AnexarFilho(EscreverCNPJCPF(QStringLiteral("#26"), QStringLiteral("#26a"), emit.CNPJCPF));
    no->AnexarFilho(Campo(tcxTexto, "#26", "IE", 2, 14, 1, OnlyNumber(emit.IE), "Inscrição Estadual"));
    if (OpcoesMDFe().ValidarIE) {
        if (emit.IE.isEmpty())
            Alerta("#26", "IE", "Inscrição Estadual", "Nenhum valor informado");
        else if (!IEValida(emit.IE, CodigoUFparaUF(MDFe.ide->cUF)))
            Alerta("#26", "IE", "Inscrição Estadual", "Conteúdo inválido");
    }
    no->AnexarFilho(Campo(tcxTexto, "#22", "xNome", 2, 60, 1, emit.xNome, "Razão social ou Nome"));
    no->AnexarFilho(Campo(tcxTexto, "#23", "xFant", 1, 60, 0, emit.xFant, "Nome fantasia"));
    no->AnexarFilho(GerarEnderEmit());
    return no;
}

void TMDFeXmlWriter::CompletarMunicipio(int pais, int& codigo, QString& nome, QString& uf)
{
    if (pais != 1058) {
        codigo = 9999999;
        nome = QStringLiteral("EXTERIOR");
        uf = QStringLiteral("EX");
    }
    if (!OpcoesMDFe().NormatizarMunicipios) return;
    const QString pasta = OpcoesMDFe().PathArquivoMunicipios;
    if (codigo == 0 && nome != QStringLiteral("EXTERIOR")) {
        codigo = BuscarCodigoMunicipio(nome, uf, pasta);
    } else if (nome.isEmpty() && codigo != 9999999) {
        BuscarMunicipioPorCodigo(codigo, uf, pasta, nome);
    }
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarEnderEmit()
{
    const TenderEmit& e = *MDFe.emit->enderEmit;
    int cMun = e.cMun;
    QString xMun = e.xMun;
    QString uf = e.UF;
    CompletarMunicipio(1058, cMun, xMun, uf);
    No no = CriarElemento(QStringLiteral("enderEmit"));
    no->AnexarFilho(Campo(tcxTexto, "#34", "xLgr", 2, 60, 1, e.xLgr, "Logradouro"));
    no->AnexarFilho(Campo(tcxTexto, "#35", "nro", 1, 60, 1, AjustarNumeroEndereco(OpcoesMDFe().AjustarNumero, e.nro),
                          "Número do Logradouro"));
    no->AnexarFilho(Campo(tcxTexto, "#36", "xCpl", 1, 60, 0, e.xCpl, "Complemento"));
    no->AnexarFilho(Campo(tcxTexto, "#37", "xBairro", 2, 60, 1, e.xBairro, "Bairro"));
    no->AnexarFilho(Campo(tcxInteiro, "#38", "cMun", 7, 7, 1, cMun, "Código IBGE do município"));
    if (!CodigoMunicipioValido(cMun)) Alerta("#29", "cMun", "Código IBGE do município", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "#39", "xMun", 2, 60, 1, xMun, "Nome do município"));
    no->AnexarFilho(Campo(tcxInteiro, "#40", "CEP", 8, 8, 1, e.CEP, "CEP"));
    no->AnexarFilho(Campo(tcxTexto, "#41", "UF", 2, 2, 1, uf, "Sigla da UF"));
    if (!SiglaUFValida(uf)) Alerta("#32", "UF", "Sigla da UF", "Conteúdo inválido");
    no->AnexarFilho(Campo(tcxTexto, "#42", "fone", 7, 12, 0, OnlyNumber(e.fone), "Telefone"));
    no->AnexarFilho(Campo(tcxTexto, "#43", "email", 1, 60, 0, e.email, "Endereço de E-mail"));
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarInfModal()
{
    No no = CriarElemento(QStringLiteral("infModal"));
    no->DefinirAtributo(QStringLiteral("versaoModal"), VersaoModalMDFe(VersaoDF, MDFe.ide->modal));
    switch (MDFe.ide->modal) {
    case TModalMDFe::moRodoviario: no->AnexarFilho(GerarRodo()); break;
    case TModalMDFe::moAereo: no->AnexarFilho(GerarAereo()); break;
    case TModalMDFe::moAquaviario: no->AnexarFilho(GerarAquav()); break;
    case TModalMDFe::moFerroviario: no->AnexarFilho(GerarFerrov()); break;
    }
    return no;
}

TMDFeXmlWriter::No TMDFeXmlWriter::GerarProtMDFe()
{
    const TProcDFe& p = *MDFe.procMDFe;
    No prot = CriarElemento(QStringLiteral("protMDFe"));
    prot->DefinirAtributo(QStringLiteral("versao"), MDFeWriterVersao(MDFe.infMDFe->versao));
    TDODaXmlNode* inf = prot->AdicionarFilho(QStringLiteral("infProt"));
    // The protocol's texts come from the authority's answer: nothing XML cannot hold reaches the
    // document (and no character-data marker turns a text into a section).
    auto filho = [inf](const char* nome, QString texto) {
        LimparTextoXml(texto);
        inf->AdicionarFilho(QString::fromUtf8(nome))->SetConteudo(texto);
    };
    filho("tpAmb", TipoAmbienteToStr(p.tpAmb));
    filho("verAplic", p.verAplic);
    filho("chMDFe", p.chDFe);
    filho("dhRecbto", DataHoraComFuso(p.dhRecbto));
    filho("nProt", p.nProt);
    filho("digVal", p.digVal);
    filho("cStat", QString::number(p.cStat));
    filho("xMotivo", p.xMotivo);
    return prot;
}

} // namespace doda::mdfe

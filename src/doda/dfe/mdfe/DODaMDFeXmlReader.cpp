#include "doda/dfe/mdfe/DODaMDFeXmlReader.h"

#include "doda/common/DODaException.h"

#include <cstring>

namespace doda::mdfe {

namespace {

QString MDFeLeitorU(const char* texto) { return QString::fromUtf8(texto); }

// The zero moment of the conversion (empty text, year 0000) is the model's empty date.
bool MDFeLeitorSemData(const QDateTime& d)
{
    return !d.isValid() || d.date() == QDate(1899, 12, 30) || d.date().year() <= 0;
}

bool MDFeLeitorMesmoNome(const TDODaXmlNode* no, const char* nome)
{
    const xmlNodePtr h = no->Handle();
    if (!h || !h->name || h->type != XML_ELEMENT_NODE) return false;
    return std::strcmp(reinterpret_cast<const char*>(h->name), nome) == 0;
}

// The protocol's environment is the one code of the answer the reader must know.
template <typename F>
auto MDFeLeitorCodigo(F conversao, const QString& texto)
{
    bool ok = false;
    return conversao(ok, texto);
}

} // namespace

// Typed reads ------------------------------------------------------------------------------------

const TDODaXmlNode* TMDFeXmlReader::Filho(const TDODaXmlNode* pai, const char* nome)
{
    if (!pai) return nullptr;
    for (const TDODaXmlNode* f : pai->Filhos())
        if (MDFeLeitorMesmoNome(f, nome)) return f;
    return nullptr;
}

std::vector<TDODaXmlNode*> TMDFeXmlReader::Filhos(const TDODaXmlNode* pai, const char* nome)
{
    std::vector<TDODaXmlNode*> r;
    if (!pai) return r;
    for (TDODaXmlNode* f : pai->Filhos())
        if (MDFeLeitorMesmoNome(f, nome)) r.push_back(f);
    return r;
}

QString TMDFeXmlReader::Texto(const TDODaXmlNode* pai, const char* nome)
{
    const TDODaXmlNode* no = Filho(pai, nome);
    return no ? ObterConteudo(no, tcxTexto).toString() : QString();
}

int TMDFeXmlReader::Inteiro(const TDODaXmlNode* pai, const char* nome)
{
    const TDODaXmlNode* no = Filho(pai, nome);
    return no ? ObterConteudo(no, tcxInteiro).toInt() : 0;
}

double TMDFeXmlReader::Decimal(const TDODaXmlNode* pai, const char* nome)
{
    const TDODaXmlNode* no = Filho(pai, nome);
    return no ? ObterConteudo(no, tcxDecimal10).toDouble() : 0.0;
}

platform::Currency TMDFeXmlReader::Valor(const TDODaXmlNode* pai, const char* nome)
{
    const TDODaXmlNode* no = Filho(pai, nome);
    if (!no) return platform::Currency();
    const double v = ObterConteudo(no, tcxDecimal4).toDouble();
    try {
        return platform::Currency(v);
    } catch (const std::exception&) {
        throw EDODaException(QStringLiteral("Node <") + MDFeLeitorU(nome) + QStringLiteral("> com conteúdo inválido. ") +
                             no->GetConteudo().trimmed());
    }
}

QDateTime TMDFeXmlReader::DataHora(const TDODaXmlNode* pai, const char* nome)
{
    const TDODaXmlNode* no = Filho(pai, nome);
    if (!no) return QDateTime();
    const QDateTime d = ObterConteudo(no, tcxDataHora).toDateTime();
    if (MDFeLeitorSemData(d)) return QDateTime();
    // Fractions of a second are dropped.
    return QDateTime(d.date(), QTime(d.time().hour(), d.time().minute(), d.time().second()));
}

// Frame ------------------------------------------------------------------------------------------

bool TMDFeXmlReader::LerXml()
{
    if (!MDFe) throw EDODaException(MDFeLeitorU("Destino não informado, informe a classe [TMDFe] de destino."));
    if (Arquivo.isEmpty()) throw EDODaException(MDFeLeitorU("Arquivo xml da MDFe não carregado."));
    Documento().Limpar();
    Documento().CarregarTexto(Arquivo);
    const TDODaXmlNode* raiz = Documento().Raiz();
    if (!raiz) throw EDODaException(MDFeLeitorU("Arquivo xml incorreto."));

    const TDODaXmlNode* noMDFe = raiz;
    const QString nomeRaiz = raiz->GetNome();
    // The three spellings of the processed manifest's root.
    if (nomeRaiz == u"MDFeProc" || nomeRaiz == u"mdfeProc" || nomeRaiz == u"procMDFe") {
        if (const TDODaXmlNode* prot = Filho(raiz, "protMDFe"))
            if (const TDODaXmlNode* infProt = Filho(prot, "infProt")) LerProtocolo(infProt);
        noMDFe = Filho(raiz, "MDFe");
        if (!noMDFe) return true;
    }

    const TDODaXmlNode* inf = Filho(noMDFe, "infMDFe");
    if (!inf) throw EDODaException(MDFeLeitorU("Arquivo xml incorreto."));
    const TDODaXmlAttribute* id = inf->Atributos().Buscar(QStringLiteral("Id"));
    if (!id) throw EDODaException(MDFeLeitorU("Não encontrei o atributo: Id"));
    MDFe->infMDFe->Id = id->GetConteudo();
    const TDODaXmlAttribute* versao = inf->Atributos().Buscar(QStringLiteral("versao"));
    if (!versao) throw EDODaException(MDFeLeitorU("Não encontrei o atributo: versao"));
    {
        QString texto = versao->GetConteudo().trimmed();
        texto.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = texto.toDouble(&ok);
        if (!ok) throw EDODaException(QStringLiteral("\"%1\" não é um valor numérico válido").arg(versao->GetConteudo()));
        MDFe->infMDFe->versao = v;
    }

    LerIde(Filho(inf, "ide"));
    LerEmit(Filho(inf, "emit"));
    if (const TDODaXmlNode* modal = Filho(inf, "infModal")) {
        switch (MDFe->ide->modal) {
        case TModalMDFe::moRodoviario: LerRodo(Filho(modal, "rodo")); break;
        case TModalMDFe::moAereo: LerAereo(Filho(modal, "aereo")); break;
        case TModalMDFe::moAquaviario: LerAquav(Filho(modal, "aquav")); break;
        case TModalMDFe::moFerroviario: LerFerrov(Filho(modal, "ferrov")); break;
        }
    }
    LerInfDoc(Filho(inf, "infDoc"));
    LerSeg(inf);
    LerProdPred(Filho(inf, "prodPred"));
    LerTot(Filho(inf, "tot"));
    LerLacres(inf, "lacres", *MDFe->lacres);
    MDFe->autXML->Clear();
    for (const TDODaXmlNode* a : Filhos(inf, "autXML")) MDFe->autXML->New()->CNPJCPF = LerCNPJouCPF(a);
    if (const TDODaXmlNode* adic = Filho(inf, "infAdic")) {
        MDFe->infAdic->infAdFisco = Texto(adic, "infAdFisco");
        MDFe->infAdic->infCpl = Texto(adic, "infCpl");
    }
    if (const TDODaXmlNode* r = Filho(inf, "infRespTec")) {
        TinfRespTec& resp = *MDFe->infRespTec;
        resp.CNPJ = Texto(r, "CNPJ");
        resp.xContato = Texto(r, "xContato");
        resp.email = Texto(r, "email");
        resp.fone = Texto(r, "fone");
        resp.idCSRT = Inteiro(r, "idCSRT");
        resp.hashCSRT = Texto(r, "hashCSRT");
    }

    if (const TDODaXmlNode* supl = Filho(noMDFe, "infMDFeSupl")) {
        QString qr = Texto(supl, "qrCodMDFe");
        const qsizetype inicio = qr.indexOf(QLatin1String("<![CDATA["));
        if (inicio >= 0) qr.remove(inicio, 9);
        const qsizetype fim = qr.indexOf(QLatin1String("]]>"));
        if (fim >= 0) qr.remove(fim, 3);
        MDFe->infMDFeSupl->qrCodMDFe = qr;
    }
    if (const TDODaXmlNode* sig = Filho(noMDFe, "Signature")) LerAssinatura(sig, *MDFe->Signature);
    return true;
}

void TMDFeXmlReader::LerProtocolo(const TDODaXmlNode* infProt)
{
    TProcDFe& p = *MDFe->procMDFe;
    p.tpAmb = StrToTipoAmbiente(Texto(infProt, "tpAmb"));
    p.verAplic = Texto(infProt, "verAplic");
    p.chDFe = Texto(infProt, "chMDFe");
    p.dhRecbto = DataHora(infProt, "dhRecbto");
    p.nProt = Texto(infProt, "nProt");
    p.digVal = Texto(infProt, "digVal");
    p.cStat = Inteiro(infProt, "cStat");
    p.xMotivo = Texto(infProt, "xMotivo");
    p.cMsg = Inteiro(infProt, "cMsg");
    p.xMsg = Texto(infProt, "xMsg");
}

// Identification and issuer ----------------------------------------------------------------------

void TMDFeXmlReader::LerIde(const TDODaXmlNode* no)
{
    if (!no) return;
    TIde& ide = *MDFe->ide;
    ide.cUF = Inteiro(no, "cUF");
    ide.tpAmb = StrToTipoAmbiente(Texto(no, "tpAmb"));
    ide.tpEmit = MDFeLeitorCodigo(StrToTpEmitenteMDFe, Texto(no, "tpEmit"));
    ide.tpTransp = MDFeLeitorCodigo(StrToTransportadorMDFe, Texto(no, "tpTransp"));
    ide.mod = QString::number(Inteiro(no, "mod"));
    ide.serie = Inteiro(no, "serie");
    ide.nMDF = Inteiro(no, "nMDF");
    ide.cMDF = Inteiro(no, "cMDF");
    ide.cDV = Inteiro(no, "cDV");
    ide.modal = MDFeLeitorCodigo(StrToModalMDFe, Texto(no, "modal"));
    ide.dhEmi = DataHora(no, "dhEmi");
    ide.tpEmis = StrToTipoEmissao(Texto(no, "tpEmis"));
    ide.procEmi = StrToProcessoEmissao(Texto(no, "procEmi"));
    ide.verProc = Texto(no, "verProc");
    ide.UFIni = Texto(no, "UFIni");
    ide.UFFim = Texto(no, "UFFim");
    ide.infMunCarrega->Clear();
    for (const TDODaXmlNode* m : Filhos(no, "infMunCarrega")) {
        TinfMunCarregaCollectionItem* item = ide.infMunCarrega->New();
        item->cMunCarrega = Inteiro(m, "cMunCarrega");
        item->xMunCarrega = Texto(m, "xMunCarrega");
    }
    ide.infPercurso->Clear();
    for (const TDODaXmlNode* p : Filhos(no, "infPercurso")) ide.infPercurso->New()->UFPer = Texto(p, "UFPer");
    ide.dhIniViagem = DataHora(no, "dhIniViagem");
    if (MDFe->infMDFe->versao >= 3) {
        ide.indCanalVerde = Texto(no, "indCanalVerde") == u"1" ? TIndicador::tiSim : TIndicador::tiNao;
        ide.indCarregaPosterior = Texto(no, "indCarregaPosterior") == u"1" ? TIndicador::tiSim : TIndicador::tiNao;
    }
}

void TMDFeXmlReader::LerEmit(const TDODaXmlNode* no)
{
    if (!no) return;
    Temit& emit = *MDFe->emit;
    emit.CNPJCPF = LerCNPJouCPF(no);
    emit.IE = Texto(no, "IE");
    emit.xNome = Texto(no, "xNome");
    emit.xFant = Texto(no, "xFant");
    if (const TDODaXmlNode* e = Filho(no, "enderEmit")) {
        TenderEmit& end = *emit.enderEmit;
        end.xLgr = Texto(e, "xLgr");
        end.nro = Texto(e, "nro");
        end.xCpl = Texto(e, "xCpl");
        end.xBairro = Texto(e, "xBairro");
        end.cMun = Inteiro(e, "cMun");
        end.xMun = Texto(e, "xMun");
        end.CEP = Inteiro(e, "CEP");
        end.UF = Texto(e, "UF");
        end.fone = Texto(e, "fone");
        end.email = Texto(e, "email");
    }
}

// Modals -----------------------------------------------------------------------------------------

void TMDFeXmlReader::LerRodo(const TDODaXmlNode* no)
{
    if (!no) return;
    Trodo& rodo = *MDFe->rodo;
    rodo.RNTRC = Texto(no, "RNTRC");
    rodo.CIOT = Texto(no, "CIOT");
    if (const TDODaXmlNode* antt = Filho(no, "infANTT")) LerInfANTT(antt);
    // The older name of the traction vehicle is read after it and wins.
    if (const TDODaXmlNode* v = Filho(no, "veicTracao")) LerVeiculo(v);
    if (const TDODaXmlNode* v = Filho(no, "veicPrincipal")) LerVeiculo(v);
    rodo.veicReboque->Clear();
    for (const TDODaXmlNode* r : Filhos(no, "veicReboque")) {
        TveicReboqueCollectionItem* item = rodo.veicReboque->New();
        item->cInt = Texto(r, "cInt");
        item->placa = Texto(r, "placa");
        item->RENAVAM = Texto(r, "RENAVAM");
        item->tara = Inteiro(r, "tara");
        item->capKG = Inteiro(r, "capKG");
        item->capM3 = Inteiro(r, "capM3");
        if (const TDODaXmlNode* p = Filho(r, "prop")) LerProp(p, *item->prop);
        item->tpCar = StrToTipoCarroceria(Texto(r, "tpCar"));
        item->UF = Texto(r, "UF");
    }
    rodo.codAgPorto = Texto(no, "codAgPorto");
    if (const TDODaXmlNode* vale = Filho(no, "valePed")) {
        rodo.valePed->disp->Clear();
        for (const TDODaXmlNode* d : Filhos(vale, "disp")) {
            TdispCollectionItem* item = rodo.valePed->disp->New();
            item->CNPJForn = Texto(d, "CNPJForn");
            item->CNPJCPFPg = Texto(d, "CNPJPg");
            item->nCompra = Texto(d, "nCompra");
        }
    }
    LerLacres(no, "lacRodo", *rodo.lacRodo);
}

void TMDFeXmlReader::LerInfANTT(const TDODaXmlNode* no)
{
    TinfANTT& antt = *MDFe->rodo->infANTT;
    antt.RNTRC = Texto(no, "RNTRC");
    antt.infCIOT->Clear();
    for (const TDODaXmlNode* c : Filhos(no, "infCIOT")) {
        TinfCIOTCollectionItem* item = antt.infCIOT->New();
        item->CIOT = Texto(c, "CIOT");
        item->CNPJCPF = LerCNPJouCPF(c);
    }
    if (const TDODaXmlNode* vale = Filho(no, "valePed")) {
        antt.valePed->categCombVeic = MDFeLeitorCodigo(StrTocategCombVeic, Texto(vale, "categCombVeic"));
        antt.valePed->disp->Clear();
        for (const TDODaXmlNode* d : Filhos(vale, "disp")) {
            TdispCollectionItem* item = antt.valePed->disp->New();
            item->CNPJForn = Texto(d, "CNPJForn");
            item->CNPJCPFPg = Texto(d, "CNPJPg");
            if (item->CNPJCPFPg.isEmpty()) item->CNPJCPFPg = Texto(d, "CPFPg");
            item->nCompra = Texto(d, "nCompra");
            item->vValePed = Valor(d, "vValePed");
            item->tpValePed = MDFeLeitorCodigo(StrTotpValePed, Texto(d, "tpValePed"));
        }
    }
    antt.infContratante->Clear();
    for (const TDODaXmlNode* c : Filhos(no, "infContratante")) {
        TinfContratanteCollectionItem* item = antt.infContratante->New();
        item->xNome = Texto(c, "xNome");
        item->CNPJCPF = LerCNPJouCPF(c);
        item->idEstrangeiro = Texto(c, "idEstrangeiro");
        if (const TDODaXmlNode* contrato = Filho(c, "infContrato")) {
            item->infContrato->NroContrato = Texto(contrato, "NroContrato");
            item->infContrato->vContratoGlobal = Valor(contrato, "vContratoGlobal");
        }
    }
    antt.infPag->Clear();
    for (const TDODaXmlNode* p : Filhos(no, "infPag")) {
        TinfPagCollectionItem* item = antt.infPag->New();
        item->xNome = Texto(p, "xNome");
        item->CNPJCPF = LerCNPJouCPF(p);
        item->idEstrangeiro = Texto(p, "idEstrangeiro");
        for (const TDODaXmlNode* c : Filhos(p, "Comp")) {
            TCompCollectionItem* comp = item->Comp->New();
            comp->tpComp = MDFeLeitorCodigo(StrToComp, Texto(c, "tpComp"));
            comp->vComp = Valor(c, "vComp");
            comp->xComp = Texto(c, "xComp");
        }
        item->vContrato = Valor(p, "vContrato");
        item->indAltoDesemp = MDFeLeitorCodigo(StrToIndicadorMDFe, Texto(p, "indAltoDesemp"));
        item->indPag = MDFeLeitorCodigo(StrToIndPag, Texto(p, "indPag"));
        item->vAdiant = Valor(p, "vAdiant");
        if (const QString antecipa = Texto(p, "indAntecipaAdiant"); !antecipa.isEmpty())
            item->indAntecipaAdiant = StrToIndicador(antecipa);
        for (const TDODaXmlNode* z : Filhos(p, "infPrazo")) {
            TInfPrazoCollectionItem* prazo = item->infPrazo->New();
            prazo->nParcela = Inteiro(z, "nParcela");
            prazo->dVenc = DataHora(z, "dVenc");
            prazo->vParcela = Valor(z, "vParcela");
        }
        item->tpAntecip = MDFeLeitorCodigo(StrTotpAntecip, Texto(p, "tpAntecip"));
        if (const TDODaXmlNode* b = Filho(p, "infBanc")) {
            item->infBanc->codBanco = Texto(b, "codBanco");
            item->infBanc->codAgencia = Texto(b, "codAgencia");
            item->infBanc->CNPJIPEF = Texto(b, "CNPJIPEF");
            item->infBanc->PIX = Texto(b, "PIX");
        }
    }
}

void TMDFeXmlReader::LerVeiculo(const TDODaXmlNode* no)
{
    TveicTracao& v = *MDFe->rodo->veicTracao;
    v.cInt = Texto(no, "cInt");
    v.placa = Texto(no, "placa");
    v.RENAVAM = Texto(no, "RENAVAM");
    v.tara = Inteiro(no, "tara");
    v.capKG = Inteiro(no, "capKG");
    v.capM3 = Inteiro(no, "capM3");
    if (const TDODaXmlNode* p = Filho(no, "prop")) LerProp(p, *v.prop);
    v.condutor->Clear();
    for (const TDODaXmlNode* c : Filhos(no, "condutor")) {
        TcondutorCollectionItem* item = v.condutor->New();
        item->xNome = Texto(c, "xNome");
        item->CPF = Texto(c, "CPF");
    }
    v.tpRod = StrToTipoRodado(Texto(no, "tpRod"));
    v.tpCar = StrToTipoCarroceria(Texto(no, "tpCar"));
    v.UF = Texto(no, "UF");
}

void TMDFeXmlReader::LerProp(const TDODaXmlNode* no, Tprop& prop)
{
    prop.CNPJCPF = LerCNPJouCPF(no);
    prop.RNTRC = Texto(no, "RNTRC");
    prop.xNome = Texto(no, "xNome");
    prop.IE = Texto(no, "IE");
    prop.UF = Texto(no, "UF");
    prop.tpProp = StrToTpProp(Texto(no, "tpProp"));
}

void TMDFeXmlReader::LerAereo(const TDODaXmlNode* no)
{
    if (!no) return;
    Taereo& a = *MDFe->aereo;
    a.nac = Texto(no, "nac");
    a.matr = Texto(no, "matr");
    a.nVoo = Texto(no, "nVoo");
    a.cAerEmb = Texto(no, "cAerEmb");
    a.cAerDes = Texto(no, "cAerDes");
    a.dVoo = DataHora(no, "dVoo");
}

void TMDFeXmlReader::LerAquav(const TDODaXmlNode* no)
{
    if (!no) return;
    Taquav& a = *MDFe->aquav;
    a.CNPJAgeNav = Texto(no, "CNPJAgeNav");
    a.irin = Texto(no, "irin");
    a.tpEmb = Texto(no, "tpEmb");
    a.cEmbar = Texto(no, "cEmbar");
    a.xEmbar = Texto(no, "xEmbar");
    a.nViag = Texto(no, "nViag");
    a.cPrtEmb = Texto(no, "cPrtEmb");
    a.cPrtDest = Texto(no, "cPrtDest");
    a.prtTrans = Texto(no, "prtTrans");
    if (const QString tpNav = Texto(no, "tpNav"); !tpNav.isEmpty()) a.tpNav = StrToTipoNavegacao(tpNav);
    a.MMSI = Texto(no, "MMSI");
    a.infTermCarreg->Clear();
    for (const TDODaXmlNode* t : Filhos(no, "infTermCarreg")) {
        TinfTermCarregCollectionItem* item = a.infTermCarreg->New();
        item->cTermCarreg = Texto(t, "cTermCarreg");
        item->xTermCarreg = Texto(t, "xTermCarreg");
    }
    a.infTermDescarreg->Clear();
    for (const TDODaXmlNode* t : Filhos(no, "infTermDescarreg")) {
        TinfTermDescarregCollectionItem* item = a.infTermDescarreg->New();
        item->cTermDescarreg = Texto(t, "cTermDescarreg");
        item->xTermDescarreg = Texto(t, "xTermDescarreg");
    }
    a.infEmbComb->Clear();
    for (const TDODaXmlNode* e : Filhos(no, "infEmbComb")) {
        TinfEmbCombCollectionItem* item = a.infEmbComb->New();
        item->cEmbComb = Texto(e, "cEmbComb");
        item->xBalsa = Texto(e, "xBalsa");
    }
    a.infUnidCargaVazia->Clear();
    for (const TDODaXmlNode* u : Filhos(no, "infUnidCargaVazia")) {
        TinfUnidCargaVaziaCollectionItem* item = a.infUnidCargaVazia->New();
        item->idUnidCargaVazia = Texto(u, "idUnidCargaVazia");
        item->tpUnidCargaVazia = StrToUnidCarga(Texto(u, "tpUnidCargaVazia"));
    }
    a.infUnidTranspVazia->Clear();
    for (const TDODaXmlNode* u : Filhos(no, "infUnidTranspVazia")) {
        TinfUnidTranspVaziaCollectionItem* item = a.infUnidTranspVazia->New();
        item->idUnidTranspVazia = Texto(u, "idUnidTranspVazia");
        item->tpUnidTranspVazia = StrToUnidTransp(Texto(u, "tpUnidTranspVazia"));
    }
}

void TMDFeXmlReader::LerFerrov(const TDODaXmlNode* no)
{
    if (!no) return;
    Tferrov& f = *MDFe->ferrov;
    if (const TDODaXmlNode* trem = Filho(no, "trem")) {
        f.xPref = Texto(trem, "xPref");
        f.dhTrem = DataHora(trem, "dhTrem");
        f.xOri = Texto(trem, "xOri");
        f.xDest = Texto(trem, "xDest");
        f.qVag = Inteiro(trem, "qVag");
    }
    f.vag->Clear();
    for (const TDODaXmlNode* v : Filhos(no, "vag")) {
        TvagCollectionItem* item = f.vag->New();
        item->pesoBC = Decimal(v, "pesoBC");
        item->pesoR = Decimal(v, "pesoR");
        item->tpVag = Texto(v, "tpVag");
        item->serie = Texto(v, "serie");
        item->nVag = Inteiro(v, "nVag");
        item->nSeq = Inteiro(v, "nSeq");
        item->TU = Decimal(v, "TU");
    }
}

// Documents --------------------------------------------------------------------------------------

void TMDFeXmlReader::LerLacres(const TDODaXmlNode* no, const char* nome, TlacresCollection& lista)
{
    lista.Clear();
    for (const TDODaXmlNode* l : Filhos(no, nome)) lista.New()->nLacre = Texto(l, "nLacre");
}

void TMDFeXmlReader::LerUnidades(const TDODaXmlNode* no, TinfUnidTranspCTeCollection& lista)
{
    for (const TDODaXmlNode* u : Filhos(no, "infUnidTransp")) {
        TinfUnidTranspCollectionItem* item = lista.New();
        item->tpUnidTransp = StrToUnidTransp(Texto(u, "tpUnidTransp"));
        item->idUnidTransp = Texto(u, "idUnidTransp");
        LerLacres(u, "lacUnidTransp", *item->lacUnidTransp);
        for (const TDODaXmlNode* c : Filhos(u, "infUnidCarga")) {
            TinfUnidCargaCollectionItem* carga = item->infUnidCarga->New();
            carga->tpUnidCarga = StrToUnidCarga(Texto(c, "tpUnidCarga"));
            carga->idUnidCarga = Texto(c, "idUnidCarga");
            LerLacres(c, "lacUnidCarga", *carga->lacUnidCarga);
            carga->qtdRat = Decimal(c, "qtdRat");
        }
        item->qtdRat = Decimal(u, "qtdRat");
    }
}

void TMDFeXmlReader::LerPeri(const TDODaXmlNode* no, TPeriCTeCollection& lista)
{
    for (const TDODaXmlNode* p : Filhos(no, "peri")) {
        TPeriCollectionItem* item = lista.New();
        item->nONU = Texto(p, "nONU");
        item->xNomeAE = Texto(p, "xNomeAE");
        item->xClaRisco = Texto(p, "xClaRisco");
        item->grEmb = Texto(p, "grEmb");
        item->qTotProd = Texto(p, "qTotProd");
        item->qVolTipo = Texto(p, "qVolTipo");
    }
}

void TMDFeXmlReader::LerInfDoc(const TDODaXmlNode* no)
{
    if (!no) return;
    TinfMunDescargaCollection& lista = *MDFe->infDoc->infMunDescarga;
    lista.Clear();
    for (const TDODaXmlNode* m : Filhos(no, "infMunDescarga")) {
        TinfMunDescargaCollectionItem* mun = lista.New();
        mun->cMunDescarga = Inteiro(m, "cMunDescarga");
        mun->xMunDescarga = Texto(m, "xMunDescarga");
        for (const TDODaXmlNode* d : Filhos(m, "infCTe")) {
            TinfCTeCollectionItem* cte = mun->infCTe->New();
            cte->chCTe = Texto(d, "chCTe");
            cte->SegCodBarra = Texto(d, "SegCodBarra");
            cte->indReentrega = Texto(d, "indReentrega");
            LerUnidades(d, *cte->infUnidTransp);
            LerPeri(d, *cte->peri);
            if (const TDODaXmlNode* ep = Filho(d, "infEntregaParcial")) {
                cte->infEntregaParcial->qtdTotal = Decimal(ep, "qtdTotal");
                cte->infEntregaParcial->qtdParcial = Decimal(ep, "qtdParcial");
            }
            cte->indPrestacaoParcial = StrToIndicadorEx(Texto(d, "indPrestacaoParcial"));
            for (const TDODaXmlNode* n : Filhos(d, "infNFePrestParcial"))
                cte->infNFePrestParcial->New()->chNFe = Texto(n, "chNFe");
        }
        for (const TDODaXmlNode* d : Filhos(m, "infCT")) {
            TinfCTCollectionItem* ct = mun->infCT->New();
            ct->nCT = Texto(d, "nCT");
            ct->serie = Inteiro(d, "serie");
            ct->subser = Inteiro(d, "subser");
            ct->dEmi = DataHora(d, "dEmi");
            ct->vCarga = Valor(d, "vCarga");
            LerUnidades(d, *ct->infUnidTransp);
        }
        for (const TDODaXmlNode* d : Filhos(m, "infNFe")) {
            TinfNFeCollectionItem* nfe = mun->infNFe->New();
            nfe->chNFe = Texto(d, "chNFe");
            nfe->SegCodBarra = Texto(d, "SegCodBarra");
            nfe->indReentrega = Texto(d, "indReentrega");
            LerUnidades(d, *nfe->infUnidTransp);
            LerPeri(d, *nfe->peri);
        }
        for (const TDODaXmlNode* d : Filhos(m, "infNF")) {
            TinfNFCollectionItem* nf = mun->infNF->New();
            nf->CNPJ = Texto(d, "CNPJ");
            nf->UF = Texto(d, "UF");
            const QString nNF = Texto(d, "nNF");
            bool ok = false;
            nf->nNF = nNF.toInt(&ok);
            if (!ok) throw EDODaException(QStringLiteral("'%1' is not a valid integer value").arg(nNF));
            nf->serie = Inteiro(d, "serie");
            nf->dEmi = DataHora(d, "dEmi");
            nf->vNF = Valor(d, "vNF");
            nf->PIN = Inteiro(d, "PIN");
            LerUnidades(d, *nf->infUnidTransp);
        }
        for (const TDODaXmlNode* d : Filhos(m, "infMDFeTransp")) {
            TinfMDFeTranspCollectionItem* t = mun->infMDFeTransp->New();
            t->chMDFe = Texto(d, "chMDFe");
            t->indReentrega = Texto(d, "indReentrega");
            LerUnidades(d, *t->infUnidTransp);
            LerPeri(d, *t->peri);
        }
    }
}

// Insurance, product, totals ---------------------------------------------------------------------

void TMDFeXmlReader::LerSeg(const TDODaXmlNode* infMDFe)
{
    MDFe->seg->Clear();
    for (const TDODaXmlNode* s : Filhos(infMDFe, "seg")) {
        TSegCollectionItem* item = MDFe->seg->New();
        if (const TDODaXmlNode* resp = Filho(s, "infResp")) {
            item->respSeg = MDFeLeitorCodigo(StrToRspSegMDFe, Texto(resp, "respSeg"));
            item->CNPJCPF = LerCNPJouCPF(resp);
        }
        if (const TDODaXmlNode* inf = Filho(s, "infSeg")) {
            item->xSeg = Texto(inf, "xSeg");
            item->CNPJ = Texto(inf, "CNPJ");
        }
        item->nApol = Texto(s, "nApol");
        // The endorsement numbers are kept exactly as written.
        for (const TDODaXmlNode* a : Filhos(s, "nAver")) item->aver->New()->nAver = a->GetConteudo();
    }
}

void TMDFeXmlReader::LerProdPred(const TDODaXmlNode* no)
{
    if (!no) return;
    TprodPred& p = *MDFe->prodPred;
    p.tpCarga = MDFeLeitorCodigo(StrToCarga, Texto(no, "tpCarga"));
    p.xProd = Texto(no, "xProd");
    p.cEAN = Texto(no, "cEAN");
    p.NCM = Texto(no, "NCM");
    if (const TDODaXmlNode* lot = Filho(no, "infLotacao")) {
        auto local = [this](const TDODaXmlNode* l, TinfLocal& destino) {
            if (!l) return;
            destino.CEP = Inteiro(l, "CEP");
            destino.latitude = Decimal(l, "latitude");
            destino.longitude = Decimal(l, "longitude");
        };
        local(Filho(lot, "infLocalCarrega"), *p.infLocalCarrega);
        local(Filho(lot, "infLocalDescarrega"), *p.infLocalDescarrega);
    }
}

void TMDFeXmlReader::LerTot(const TDODaXmlNode* no)
{
    if (!no) return;
    Ttot& t = *MDFe->tot;
    t.qCTe = Inteiro(no, "qCTe");
    t.qCT = Inteiro(no, "qCT");
    t.qNFe = Inteiro(no, "qNFe");
    t.qNF = Inteiro(no, "qNF");
    t.qMDFe = Inteiro(no, "qMDFe");
    t.vCarga = Valor(no, "vCarga");
    t.cUnid = StrToUnidMed(Texto(no, "cUnid"));
    t.qCarga = Decimal(no, "qCarga");
}

} // namespace doda::mdfe

#include "doda/dfe/cte/DODaCTeXmlReader.h"

#include "doda/dfe/base/DODaXmlBase.h"

#include <QHash>

#include <cmath>
#include <cstring>

namespace doda::cte {

namespace {

QString UCTeR(const char* texto) { return QString::fromUtf8(texto); }

bool MesmoNomeCTeR(const TDODaXmlNode* no, const char* nome, bool local)
{
    const xmlNodePtr h = no->Handle();
    if (!h || h->type != XML_ELEMENT_NODE || !h->name) return false;
    const char* n = reinterpret_cast<const char*>(h->name);
    if (local)
        if (const char* doisPontos = std::strchr(n, ':')) n = doisPontos + 1;
    return std::strcmp(n, nome) == 0;
}

const TDODaXmlNode* PrimeiroCTeR(const TDODaXmlNode* pai, const char* nome, bool local)
{
    if (!pai) return nullptr;
    for (const TDODaXmlNode* f : pai->Filhos())
        if (MesmoNomeCTeR(f, nome, local)) return f;
    return nullptr;
}

std::vector<TDODaXmlNode*> TodosCTeR(const TDODaXmlNode* pai, const char* nome, bool local)
{
    std::vector<TDODaXmlNode*> r;
    if (!pai) return r;
    for (TDODaXmlNode* f : pai->Filhos())
        if (MesmoNomeCTeR(f, nome, local)) r.push_back(f);
    return r;
}

// More occurrences of one element under one parent than any list of the layout holds.
void ConferirOcorrenciasCTeR(const TDODaXmlNode* no, int maximo)
{
    QHash<QString, int> contagem;
    for (const TDODaXmlNode* f : no->Filhos()) {
        if (f->GetTipo() != XML_ELEMENT_NODE) continue;
        const int n = ++contagem[f->GetNomeLocal()];
        if (n > maximo)
            throw EDODaException(UCTeR("Arquivo Xml do CTe com mais ocorrências de <%1> que o permitido (%2).")
                                     .arg(f->GetNomeLocal())
                                     .arg(maximo));
        ConferirOcorrenciasCTeR(f, maximo);
    }
}

// The decimal rule of the elements: "." or "," as separator, the last one counts; not a number is 0.
QString NormalizarDecimalCTeR(QString t)
{
    t = t.trimmed();
    t.replace(u',', u'.');
    const qsizetype ultimo = t.lastIndexOf(u'.');
    if (ultimo >= 0) t = t.left(ultimo).remove(u'.') + t.mid(ultimo);
    return t;
}

template <class E>
E CodigoCTeR(const QString& texto, E (*conversao)(bool&, const QString&))
{
    bool ok = false;
    return conversao(ok, texto);
}

} // namespace

TCTeXmlReader::TCTeXmlReader(TCTe* cte) : CTe(cte) {}

// Typed reads -------------------------------------------------------------------------------------

TCTeXmlReader::No TCTeXmlReader::Filho(No pai, const char* nome) { return PrimeiroCTeR(pai, nome, true); }
TCTeXmlReader::Nos TCTeXmlReader::Filhos(No pai, const char* nome) { return TodosCTeR(pai, nome, true); }
TCTeXmlReader::No TCTeXmlReader::FilhoExato(No pai, const char* nome) { return PrimeiroCTeR(pai, nome, false); }
TCTeXmlReader::Nos TCTeXmlReader::FilhosExatos(No pai, const char* nome) { return TodosCTeR(pai, nome, false); }

QString TCTeXmlReader::Texto(No pai, const char* nome)
{
    No no = Filho(pai, nome);
    return no ? no->GetConteudo().trimmed() : QString();
}

int TCTeXmlReader::Inteiro(No pai, const char* nome)
{
    QString digitos;
    for (QChar c : Texto(pai, nome))
        if (c >= u'0' && c <= u'9') digitos += c;
    bool ok = false;
    const int v = digitos.toInt(&ok);
    return ok ? v : 0;
}

double TCTeXmlReader::Real(No pai, const char* nome)
{
    bool ok = false;
    const double v = NormalizarDecimalCTeR(Texto(pai, nome)).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

Currency TCTeXmlReader::Valor(No pai, const char* nome)
{
    const QString t = NormalizarDecimalCTeR(Texto(pai, nome));
    Currency v;
    if (t.isEmpty() || !Currency::TryFromString(t, v, u'.')) return Currency();
    return v;
}

QDate TCTeXmlReader::Data(No pai, const char* nome)
{
    return QDate::fromString(Texto(pai, nome).left(10), QStringLiteral("yyyy-MM-dd"));
}

// The clock time as written: a zone suffix ("Z", "-03:00") and a fraction of seconds are dropped.
QDateTime TCTeXmlReader::DataHora(No pai, const char* nome)
{
    const QString t = Texto(pai, nome);
    if (t.isEmpty()) return QDateTime();
    const QDateTime d = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!d.isValid()) throw EDODaException(QStringLiteral("Node <%1> com conteúdo inválido. %2").arg(UCTeR(nome), t));
    return d;
}

QTime TCTeXmlReader::Hora(No pai, const char* nome)
{
    const QString t = Texto(pai, nome);
    if (t.isEmpty()) return QTime();
    const QTime h = QTime::fromString(t.left(8), QStringLiteral("HH:mm:ss"));
    if (!h.isValid()) throw EDODaException(QStringLiteral("Node <%1> com conteúdo inválido. %2").arg(UCTeR(nome), t));
    return h;
}

int TCTeXmlReader::InteiroEstrito(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok) throw EDODaException(UCTeR("'%1' is not a valid integer value").arg(texto));
    return v;
}

// Entry ---------------------------------------------------------------------------------------------

bool TCTeXmlReader::LerXml()
{
    if (!CTe) throw EDODaException(UCTeR("Destino não informado, informe a classe [TCTe] de destino."));
    if (Arquivo.isEmpty()) throw EDODaException(UCTeR("Arquivo Xml do CTe não carregado."));
    if (Arquivo.size() > TamanhoMaximo)
        throw EDODaException(UCTeR("Arquivo Xml do CTe maior que o tamanho máximo de %1 caracteres.").arg(TamanhoMaximo));

    Documento().Limpar();
    Documento().CarregarTexto(Arquivo);
    No raiz = Documento().Raiz();
    if (!raiz) throw EDODaException(UCTeR("Arquivo Xml incorreto."));
    ConferirOcorrenciasCTeR(raiz, MaximoOcorrencias);

    No documento = raiz;
    const QString nome = raiz->GetNome();
    static const char* const kEnvelopes[][2] = {
        {"cteProc", "CTe"}, {"cteOSProc", "CTeOS"}, {"cteSimpProc", "CTeSimp"}, {"cteProcSimp", "CTeSimp"},
        {"GTVeProc", "GTVe"}};
    for (const auto& [envelope, doc] : kEnvelopes) {
        if (nome == QLatin1String(envelope)) {
            LerProtCTe(Filho(raiz, "protCTe"));
            documento = Filho(raiz, doc);
            break;
        }
    }
    No infCte = Filho(documento, "infCte");
    if (!documento || !infCte) throw EDODaException(UCTeR("Arquivo Xml incorreto."));
    const TDODaXmlAttribute* id = infCte->Atributos().Buscar(QStringLiteral("Id"));
    if (!id) throw EDODaException(UCTeR("Não encontrei o atributo: Id."));
    CTe->infCte->Id = id->GetConteudo();
    const TDODaXmlAttribute* versao = infCte->Atributos().Buscar(QStringLiteral("versao"));
    if (!versao) throw EDODaException(UCTeR("Não encontrei o atributo: versão."));
    bool ok = false;
    const double v = NormalizarDecimalCTeR(versao->GetConteudo()).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw EDODaException(UCTeR("\"%1\" is not a valid floating point value").arg(versao->GetConteudo()));
    CTe->infCte->versao = v;

    LerIde(Filho(infCte, "ide"));
    const TIde& ide = *CTe->ide;
    LerCompl(Filho(infCte, "compl"));
    LerEmit(Filho(infCte, "emit"));
    if (ide.tpCTe == TdcteTipoCTe::tcGTVe) {
        LerRemDest(infCte, false);
        LerEnderEmit(Filho(infCte, "origem"), *CTe->origem);
        LerEnderEmit(Filho(infCte, "destino"), *CTe->destino);
        LerDetGTV(Filho(infCte, "detGTV"));
    } else if (ide.tpCTe == TdcteTipoCTe::tcCTeSimp || ide.tpCTe == TdcteTipoCTe::tcSubstCTeSimpl) {
        LerToma(Filho(infCte, "toma"));
        if (No c = Filho(infCte, "infCarga")) LerInfCarga(c, *CTe->infCarga);
        LerDet(infCte);
        if (No m = Filho(infCte, "infModal"))
            LerInfModal(m, *CTe->infModal->rodo, *CTe->infModal->aereo, *CTe->infModal->aquav, false);
        if (No c = Filho(infCte, "cobr")) LerCobr(c, *CTe->cobr);
        if (No s = Filho(infCte, "infCteSub")) LerInfCteSub(s, *CTe->infCteSub);
        LerImp(Filho(infCte, "imp"));
        LerPgtoVinc(FilhoExato(infCte, "pgtoVinc"));
        LerTotal(Filho(infCte, "total"));
    } else {
        const bool cte = ide.mod == 57;
        if (cte) {
            LerRemDest(infCte, true);
        } else {
            LerToma(Filho(infCte, "toma"));
        }
        LerVPrest(Filho(infCte, "vPrest"));
        LerImp(Filho(infCte, "imp"));
        LerPgtoVinc(FilhoExato(infCte, "pgtoVinc"));
        LerInfCTeNorm(Filho(infCte, "infCTeNorm"));
        LerInfCteComp(infCte);
        if (cte) {
            if (No anu = Filho(infCte, "infCteAnu")) {
                CTe->infCteAnu->chCte = Texto(anu, "chCte");
                CTe->infCteAnu->dEmi = Data(anu, "dEmi");
            }
        }
    }
    LerAutXML(infCte);
    LerInfRespTec(Filho(infCte, "infRespTec"));
    LerInfCTeSupl(Filho(documento, "infCTeSupl"));
    if (No sig = Filho(documento, "Signature")) LerAssinatura(sig, *CTe->signature);
    return true;
}

void TCTeXmlReader::LerProtCTe(No prot)
{
    No inf = Filho(prot, "infProt");
    if (!inf) return;
    TProcCTe& p = *CTe->procCTe;
    p.tpAmb = StrToTipoAmbiente(Texto(inf, "tpAmb"));
    p.verAplic = Texto(inf, "verAplic");
    p.chDFe = Texto(inf, "chCTe");
    p.dhRecbto = DataHora(inf, "dhRecbto");
    p.nProt = Texto(inf, "nProt");
    p.digVal = Texto(inf, "digVal");
    p.cStat = Inteiro(inf, "cStat");
    p.xMotivo = Texto(inf, "xMotivo");
    p.cMsg = Inteiro(inf, "cMsg");
    p.xMsg = Texto(inf, "xMsg");
}

// Identification, complement and parties -----------------------------------------------------------

void TCTeXmlReader::LerIde(No no)
{
    if (!no) return;
    TIde& ide = *CTe->ide;
    ide.cUF = Inteiro(no, "cUF");
    ide.cCT = Inteiro(no, "cCT");
    ide.CFOP = InteiroEstrito(Texto(no, "CFOP"));
    ide.natOp = Texto(no, "natOp");
    ide.mod = InteiroEstrito(Texto(no, "mod"));
    ide.serie = InteiroEstrito(Texto(no, "serie"));
    ide.nCT = Inteiro(no, "nCT");
    ide.dhEmi = DataHora(no, "dhEmi");
    ide.tpImp = StrToTipoImpressao(Texto(no, "tpImp"));
    ide.tpEmis = StrToTipoEmissao(Texto(no, "tpEmis"));
    ide.cDV = Inteiro(no, "cDV");
    ide.tpAmb = StrToTipoAmbiente(Texto(no, "tpAmb"));
    ide.tpCTe = CodigoCTeR(Texto(no, "tpCTe"), StrToTipoCTe);
    if (const QString t = Texto(no, "procEmi"); !t.isEmpty()) ide.procEmi = StrToProcessoEmissao(t);
    ide.verProc = Texto(no, "verProc");
    ide.indGlobalizado = Texto(no, "indGlobalizado") == QStringLiteral("1") ? TIndicador::tiSim : TIndicador::tiNao;
    ide.refCTE = Texto(no, "refCTE");
    ide.cMunEnv = Inteiro(no, "cMunEnv");
    ide.xMunEnv = Texto(no, "xMunEnv");
    ide.UFEnv = Texto(no, "UFEnv");
    ide.modal = StrToModal(Texto(no, "modal"));
    ide.tpServ = CodigoCTeR(Texto(no, "tpServ"), StrToTipoServico);
    ide.cMunIni = Inteiro(no, "cMunIni");
    ide.xMunIni = Texto(no, "xMunIni");
    ide.UFIni = Texto(no, "UFIni");
    ide.cMunFim = Inteiro(no, "cMunFim");
    ide.xMunFim = Texto(no, "xMunFim");
    ide.UFFim = Texto(no, "UFFim");
    if (const QString t = Texto(no, "retira"); !t.isEmpty()) ide.retira = CodigoCTeR(t, StrToRetira);
    ide.xDetRetira = Texto(no, "xDetRetira");
    if (const QString t = Texto(no, "indIEToma"); !t.isEmpty()) ide.indIEToma = StrToIndIEDest(t);
    ide.dhSaidaOrig = DataHora(no, "dhSaidaOrig");
    ide.dhChegadaDest = DataHora(no, "dhChegadaDest");
    ide.dhCont = DataHora(no, "dhCont");
    ide.xJust = Texto(no, "xJust");
    if (No g = FilhoExato(no, "gCompraGov")) {
        TgCompraGovReduzido& c = *ide.gCompraGov;
        c.tpEnteGov = StrToTpEnteGov(ConteudoDoNo(FilhoExato(g, "tpEnteGov"), tcxTexto).toString());
        c.pRedutor = NormalizarDecimalCTeR(ConteudoDoNo(FilhoExato(g, "pRedutor"), tcxTexto).toString()).toDouble();
        c.tpOperGov = StrTotpOperGov(ConteudoDoNo(FilhoExato(g, "tpOperGov"), tcxTexto).toString());
        c.refDFe->Clear();
        for (No r : FilhosExatos(g, "refDFeAnt")) c.refDFe->New()->refDFeAnt = r->GetConteudo().trimmed();
    }
    ide.infPercurso->Clear();
    for (No p : Filhos(no, "infPercurso")) ide.infPercurso->New()->UFPer = Texto(p, "UFPer");
    No toma3 = Filho(no, "toma03");
    if (!toma3) toma3 = Filho(no, "toma3");
    if (!toma3) toma3 = Filho(no, "toma");
    if (toma3) ide.toma03->toma = CodigoCTeR(Texto(toma3, "toma"), StrToTomador);
    No toma4 = Filho(no, "toma4");
    if (!toma4) toma4 = Filho(no, "tomaTerceiro");
    if (toma4) {
        TToma4& t = *ide.toma4;
        t.toma = CodigoCTeR(Texto(toma4, "toma"), StrToTomador);
        ide.toma03->toma = t.toma;
        t.CNPJCPF = LerCNPJouCPF(toma4);
        t.IE = Texto(toma4, "IE");
        t.xNome = Texto(toma4, "xNome");
        t.xFant = Texto(toma4, "xFant");
        t.fone = Texto(toma4, "fone");
        t.email = Texto(toma4, "email");
        LerEndereco(Filho(toma4, "enderToma"), *t.enderToma);
    }
}

void TCTeXmlReader::LerCompl(No no)
{
    if (!no) return;
    TCompl& c = *CTe->compl_;
    c.xCaracAd = Texto(no, "xCaracAd");
    c.xCaracSer = Texto(no, "xCaracSer");
    c.xEmi = Texto(no, "xEmi");
    c.origCalc = Texto(no, "origCalc");
    c.destCalc = Texto(no, "destCalc");
    c.xObs = Texto(no, "xObs");
    if (No f = Filho(no, "fluxo")) {
        c.fluxo->xOrig = Texto(f, "xOrig");
        c.fluxo->xDest = Texto(f, "xDest");
        c.fluxo->xRota = Texto(f, "xRota");
        c.fluxo->pass->Clear();
        for (No p : Filhos(f, "pass")) c.fluxo->pass->New()->xPass = Texto(p, "xPass");
    }
    if (No e = Filho(no, "Entrega")) {
        TEntrega& en = *c.Entrega;
        en.TipoData = TdcteTipoDataPeriodo::tdNaoInformado;
        en.TipoHora = TdcteTipoHorarioIntervalo::thNaoInformado;
        if (No g = Filho(e, "semData")) {
            en.TipoData = TdcteTipoDataPeriodo::tdSemData;
            en.semData->tpPer = CodigoCTeR(Texto(g, "tpPer"), StrToTipoDataPeriodo);
        } else if (No g = Filho(e, "comData")) {
            en.TipoData = TdcteTipoDataPeriodo::tdNaData;
            en.comData->tpPer = CodigoCTeR(Texto(g, "tpPer"), StrToTipoDataPeriodo);
            en.comData->dProg = Data(g, "dProg");
        } else if (No g = Filho(e, "noPeriodo")) {
            en.TipoData = TdcteTipoDataPeriodo::tdNoPeriodo;
            en.noPeriodo->tpPer = CodigoCTeR(Texto(g, "tpPer"), StrToTipoDataPeriodo);
            en.noPeriodo->dIni = Data(g, "dIni");
            en.noPeriodo->dFim = Data(g, "dFim");
        }
        if (No g = Filho(e, "semHora")) {
            en.TipoHora = TdcteTipoHorarioIntervalo::thSemHorario;
            en.semHora->tpHor = CodigoCTeR(Texto(g, "tpHor"), StrToTipoHorarioIntervalo);
        } else if (No g = Filho(e, "comHora")) {
            en.TipoHora = TdcteTipoHorarioIntervalo::thNoHorario;
            en.comHora->tpHor = CodigoCTeR(Texto(g, "tpHor"), StrToTipoHorarioIntervalo);
            en.comHora->hProg = Hora(g, "hProg");
        } else if (No g = Filho(e, "noInter")) {
            en.TipoHora = TdcteTipoHorarioIntervalo::thNoIntervalo;
            en.noInter->tpHor = CodigoCTeR(Texto(g, "tpHor"), StrToTipoHorarioIntervalo);
            en.noInter->hIni = Hora(g, "hIni");
            en.noInter->hFim = Hora(g, "hFim");
        }
    }
    for (const auto& [tag, lista] : {std::pair{"ObsCont", c.ObsCont.get()}, std::pair{"ObsFisco", c.ObsFisco.get()}}) {
        lista->Clear();
        for (No o : Filhos(no, tag)) {
            TObsContCollectionItem& item = *lista->New();
            item.xCampo = LerAtributo(o->Atributos().Buscar(QStringLiteral("xCampo")));
            item.xTexto = Texto(o, "xTexto");
        }
    }
}

TCTeXmlReader::No TCTeXmlReader::LerParte(No infCte, const char* tag, const char* ender, QString& cnpjcpf,
                                           QString& ie, QString& xNome, QString& fone, QString& email, TEndereco& e)
{
    No no = Filho(infCte, tag);
    if (!no) return nullptr;
    cnpjcpf = LerCNPJouCPF(no);
    ie = Texto(no, "IE");
    xNome = Texto(no, "xNome");
    fone = Texto(no, "fone");
    email = Texto(no, "email");
    LerEndereco(Filho(no, ender), e);
    return no;
}

void TCTeXmlReader::LerRemDest(No infCte, bool expedidorRecebedor)
{
    TRem& r = *CTe->rem;
    if (No no = LerParte(infCte, "rem", "enderReme", r.CNPJCPF, r.IE, r.xNome, r.fone, r.email, *r.enderReme))
        r.xFant = Texto(no, "xFant");
    if (expedidorRecebedor) {
        TExped& e = *CTe->exped;
        LerParte(infCte, "exped", "enderExped", e.CNPJCPF, e.IE, e.xNome, e.fone, e.email, *e.enderExped);
        TReceb& rc = *CTe->receb;
        LerParte(infCte, "receb", "enderReceb", rc.CNPJCPF, rc.IE, rc.xNome, rc.fone, rc.email, *rc.enderReceb);
    }
    TDest& d = *CTe->dest;
    if (No no = LerParte(infCte, "dest", "enderDest", d.CNPJCPF, d.IE, d.xNome, d.fone, d.email, *d.enderDest))
        d.ISUF = Texto(no, "ISUF");
}

void TCTeXmlReader::LerEndereco(No no, TEndereco& e)
{
    if (!no) return;
    e.xLgr = Texto(no, "xLgr");
    e.nro = Texto(no, "nro");
    e.xCpl = Texto(no, "xCpl");
    e.xBairro = Texto(no, "xBairro");
    e.cMun = Inteiro(no, "cMun");
    e.xMun = Texto(no, "xMun");
    e.CEP = Inteiro(no, "CEP");
    e.UF = Texto(no, "UF");
    e.cPais = Inteiro(no, "cPais");
    e.xPais = Texto(no, "xPais");
}

void TCTeXmlReader::LerEnderEmit(No no, TEnderEmit& e)
{
    if (!no) return;
    e.xLgr = Texto(no, "xLgr");
    e.nro = Texto(no, "nro");
    e.xCpl = Texto(no, "xCpl");
    e.xBairro = Texto(no, "xBairro");
    e.cMun = Inteiro(no, "cMun");
    e.xMun = Texto(no, "xMun");
    e.CEP = Inteiro(no, "CEP");
    e.UF = Texto(no, "UF");
    e.fone = Texto(no, "fone");
}

void TCTeXmlReader::LerEmit(No no)
{
    if (!no) return;
    TEmit& e = *CTe->emit;
    e.CNPJCPF = LerCNPJouCPF(no);
    e.IE = Texto(no, "IE");
    e.IEST = Texto(no, "IEST");
    e.xNome = Texto(no, "xNome");
    e.xFant = Texto(no, "xFant");
    e.CRT = CodigoCTeR(Texto(no, "CRT"), StrToCRT);
    e.ISUFEmit = ConteudoDoNo(FilhoExato(no, "ISUFEmit"), tcxTexto).toString();
    LerEnderEmit(Filho(no, "enderEmit"), *e.enderEmit);
}

void TCTeXmlReader::LerToma(No no)
{
    if (!no) return;
    TToma& t = *CTe->toma;
    t.CNPJCPF = LerCNPJouCPF(no);
    t.IE = Texto(no, "IE");
    t.xNome = Texto(no, "xNome");
    t.xFant = Texto(no, "xFant");
    t.fone = Texto(no, "fone");
    t.email = Texto(no, "email");
    if (const QString s = Texto(no, "toma"); !s.isEmpty()) t.toma = CodigoCTeR(s, StrToTomador);
    if (const QString s = Texto(no, "indIEToma"); !s.isEmpty()) t.indIEToma = StrToIndIEDest(s);
    LerEndereco(Filho(no, "enderToma"), *t.enderToma);
}

// Values and taxes ----------------------------------------------------------------------------------

void TCTeXmlReader::LerVPrest(No no)
{
    if (!no) return;
    TVPrest& v = *CTe->vPrest;
    v.vTPrest = Valor(no, "vTPrest");
    v.vRec = Valor(no, "vRec");
    v.Comp->Clear();
    for (No c : Filhos(no, "Comp")) {
        TCompCollectionItem& item = *v.Comp->New();
        item.xNome = Texto(c, "xNome");
        item.vComp = Valor(c, "vComp");
    }
}

void TCTeXmlReader::LerImp(No no)
{
    if (!no) return;
    TImp& imp = *CTe->imp;
    imp.vTotTrib = Valor(no, "vTotTrib");
    imp.infAdFisco = Texto(no, "infAdFisco");
    if (No icms = Filho(no, "ICMS")) {
        TICMS& i = *imp.ICMS;
        if (No g = Filho(icms, "ICMS00")) {
            i.SituTrib = TCSTIcms::cst00;
            i.ICMS00->CST = StrToCSTIcms(Texto(g, "CST"));
            i.ICMS00->vBC = Valor(g, "vBC");
            i.ICMS00->pICMS = Valor(g, "pICMS");
            i.ICMS00->vICMS = Valor(g, "vICMS");
        }
        if (No g = Filho(icms, "ICMS20")) {
            i.SituTrib = TCSTIcms::cst20;
            TCST20& c = *i.ICMS20;
            c.CST = StrToCSTIcms(Texto(g, "CST"));
            c.pRedBC = Valor(g, "pRedBC");
            c.vBC = Valor(g, "vBC");
            c.pICMS = Valor(g, "pICMS");
            c.vICMS = Valor(g, "vICMS");
            c.vICMSDeson = Valor(g, "vICMSDeson");
            c.cBenef = Texto(g, "cBenef");
        }
        if (No g = Filho(icms, "ICMS45")) {
            TCST45& c = *i.ICMS45;
            c.CST = StrToCSTIcms(Texto(g, "CST"));
            if (c.CST == TCSTIcms::cst40 || c.CST == TCSTIcms::cst41 || c.CST == TCSTIcms::cst51) i.SituTrib = c.CST;
            c.vICMSDeson = Valor(g, "vICMSDeson");
            c.cBenef = Texto(g, "cBenef");
        }
        if (No g = Filho(icms, "ICMS60")) {
            i.SituTrib = TCSTIcms::cst60;
            TCST60& c = *i.ICMS60;
            c.CST = StrToCSTIcms(Texto(g, "CST"));
            c.vBCSTRet = Valor(g, "vBCSTRet");
            c.vICMSSTRet = Valor(g, "vICMSSTRet");
            c.pICMSSTRet = Valor(g, "pICMSSTRet");
            c.vCred = Valor(g, "vCred");
            c.vICMSDeson = Valor(g, "vICMSDeson");
            c.cBenef = Texto(g, "cBenef");
        }
        if (No g = Filho(icms, "ICMS90")) {
            i.SituTrib = TCSTIcms::cst90;
            TCST90& c = *i.ICMS90;
            c.CST = StrToCSTIcms(Texto(g, "CST"));
            c.pRedBC = Valor(g, "pRedBC");
            c.vBC = Valor(g, "vBC");
            c.pICMS = Valor(g, "pICMS");
            c.vICMS = Valor(g, "vICMS");
            c.vCred = Valor(g, "vCred");
            c.vICMSDeson = Valor(g, "vICMSDeson");
            c.cBenef = Texto(g, "cBenef");
        }
        if (No g = Filho(icms, "ICMSOutraUF")) {
            i.SituTrib = TCSTIcms::cstICMSOutraUF;
            TICMSOutraUF& c = *i.ICMSOutraUF;
            c.CST = StrToCSTIcms(Texto(g, "CST"));
            c.pRedBCOutraUF = Valor(g, "pRedBCOutraUF");
            c.vBCOutraUF = Valor(g, "vBCOutraUF");
            c.pICMSOutraUF = Valor(g, "pICMSOutraUF");
            c.vICMSOutraUF = Valor(g, "vICMSOutraUF");
            c.vICMSDeson = Valor(g, "vICMSDeson");
            c.cBenef = Texto(g, "cBenef");
        }
        if (No g = Filho(icms, "ICMSSN")) {
            i.SituTrib = TCSTIcms::cstICMSSN;
            i.ICMSSN->CST = StrToCSTIcms(Texto(g, "CST"));
            i.ICMSSN->indSN = Inteiro(g, "indSN");
        }
    }
    if (No u = Filho(no, "ICMSUFFim")) {
        TICMSUFFim& f = *imp.ICMSUFFim;
        f.vBCUFFim = Valor(u, "vBCUFFim");
        f.pFCPUFFim = Valor(u, "pFCPUFFim");
        f.pICMSUFFim = Valor(u, "pICMSUFFim");
        f.pICMSInter = Valor(u, "pICMSInter");
        f.pICMSInterPart = Valor(u, "pICMSInterPart");
        f.vFCPUFFim = Valor(u, "vFCPUFFim");
        f.vICMSUFFim = Valor(u, "vICMSUFFim");
        f.vICMSUFIni = Valor(u, "vICMSUFIni");
    }
    if (No t = Filho(no, "infTribFed")) {
        TinfTribFed& f = *imp.infTribFed;
        f.vPIS = Valor(t, "vPIS");
        f.vCOFINS = Valor(t, "vCOFINS");
        f.vIR = Valor(t, "vIR");
        f.vINSS = Valor(t, "vINSS");
        f.vCSLL = Valor(t, "vCSLL");
    }
    if (No g = FilhoExato(no, "IBSCBS")) {
        TIBSCBS& i = *imp.IBSCBS;
        i.CST = StrToCSTIBSCBS(ConteudoDoNo(FilhoExato(g, "CST"), tcxTexto).toString());
        i.cClassTrib = ConteudoDoNo(FilhoExato(g, "cClassTrib"), tcxTexto).toString();
        i.indDoacao = StrToIndicadorEx(ConteudoDoNo(FilhoExato(g, "indDoacao"), tcxTexto).toString());
        LerGIBSCBS(FilhoExato(g, "gIBSCBS"), *i.gIBSCBS);
        LerGEstornoCred(FilhoExato(g, "gEstornoCred"), *i.gEstornoCred);
    }
    if (Filho(no, "vTotDFe")) imp.vTotDFe = Real(no, "vTotDFe");
}

void TCTeXmlReader::LerPgtoVinc(No no)
{
    if (!no) return;
    TpgtoCollection& lista = *CTe->pgtoVinc->pgto;
    lista.Clear();
    for (No p : FilhosExatos(no, "pgto")) {
        TpgtoCollectionItem& item = *lista.New();
        item.nPag = InteiroEstrito(LerAtributo(p->Atributos().Buscar(QStringLiteral("nPag"))));
        item.idTransacao = LerAtributo(p->Atributos().Buscar(QStringLiteral("idTransacao")));
        item.tpMeioPgto = ConteudoDoNo(FilhoExato(p, "tpMeioPgto"), tcxTexto).toString();
        item.CNPJReceb = ConteudoDoNo(FilhoExato(p, "CNPJReceb"), tcxTexto).toString();
        item.CNPJBasePSP = ConteudoDoNo(FilhoExato(p, "CNPJBasePSP"), tcxTexto).toString();
    }
}

void TCTeXmlReader::LerTotal(No no)
{
    if (!no) return;
    CTe->total->vTPrest = Valor(no, "vTPrest");
    CTe->total->vTRec = Valor(no, "vTRec");
    if (Filho(no, "vTotDFe")) CTe->imp->vTotDFe = Real(no, "vTotDFe");
}

void TCTeXmlReader::LerAutXML(No infCte)
{
    CTe->autXML->Clear();
    for (No a : Filhos(infCte, "autXML")) CTe->autXML->New()->CNPJCPF = LerCNPJouCPF(a);
}

void TCTeXmlReader::LerInfRespTec(No no)
{
    if (!no) return;
    TinfRespTec& r = *CTe->infRespTec;
    r.CNPJ = Texto(no, "CNPJ");
    r.xContato = Texto(no, "xContato");
    r.email = Texto(no, "email");
    r.fone = Texto(no, "fone");
    r.idCSRT = Inteiro(no, "idCSRT");
    r.hashCSRT = Texto(no, "hashCSRT");
}

void TCTeXmlReader::LerInfCTeSupl(No no)
{
    if (!no) return;
    QString qr = ConteudoDoNo(FilhoExato(no, "qrCodCTe"), tcxTexto).toString();
    qr.remove(QStringLiteral("<![CDATA["));
    qr.remove(QStringLiteral("]]>"));
    CTe->infCTeSupl->qrCodCTe = qr;
}

// Content ------------------------------------------------------------------------------------------

void TCTeXmlReader::LerInfCTeNorm(No no)
{
    if (!no) return;
    TInfCTeNorm& n = *CTe->infCTeNorm;
    n.refCTeCanc = Texto(no, "refCTeCanc");
    if (No s = Filho(no, "infServico")) {
        n.infServico->xDescServ = Texto(s, "xDescServ");
        n.infServico->qCarga = Valor(Filho(s, "infQ"), "qCarga");
    }
    n.infDocRef->Clear();
    for (No d : Filhos(no, "infDocRef")) {
        TinfDocRefCollectionItem& item = *n.infDocRef->New();
        item.nDoc = Texto(d, "nDoc");
        item.serie = Texto(d, "serie");
        item.subserie = Texto(d, "subserie");
        item.dEmi = Data(d, "dEmi");
        item.vDoc = Valor(d, "vDoc");
        item.chBPe = Texto(d, "chBPe");
    }
    if (No c = Filho(no, "infCarga")) LerInfCarga(c, *n.infCarga);
    LerInfDoc(Filho(no, "infDoc"));
    LerDocAnt(Filho(no, "docAnt"));
    n.seg->Clear();
    for (No s : Filhos(no, "seg")) {
        TSegCollectionItem& item = *n.seg->New();
        item.respSeg = CodigoCTeR(Texto(s, "respSeg"), StrToRspSeg);
        item.xSeg = Texto(s, "xSeg");
        item.nApol = Texto(s, "nApol");
        item.nAver = Texto(s, "nAver");
        item.vCarga = Valor(s, "vCarga");
    }
    if (No m = Filho(no, "infModal")) LerInfModal(m, *n.rodo, *n.aereo, *n.aquav, true);
    n.veicNovos->Clear();
    for (No v : Filhos(no, "veicNovos")) {
        TVeicNovosCollectionItem& item = *n.veicNovos->New();
        item.chassi = Texto(v, "chassi");
        item.cCor = Texto(v, "cCor");
        item.xCor = Texto(v, "xCor");
        item.cMod = Texto(v, "cMod");
        item.vUnit = Valor(v, "vUnit");
        item.vFrete = Valor(v, "vFrete");
    }
    if (No c = Filho(no, "cobr")) LerCobr(c, *n.cobr);
    n.infGTVe->Clear();
    for (No g : Filhos(no, "infGTVe")) {
        TinfGTVeCollectionItem& item = *n.infGTVe->New();
        item.chCTe = Texto(g, "chCTe");
        for (No c : Filhos(g, "Comp")) {
            TinfGTVeCompCollectionItem& comp = *item.Comp->New();
            comp.tpComp = CodigoCTeR(Texto(c, "tpComp"), StrToTipoComp);
            comp.vComp = Valor(c, "vComp");
            comp.xComp = Texto(c, "xComp");
        }
    }
    if (No s = Filho(no, "infCteSub")) LerInfCteSub(s, *n.infCteSub);
    if (No g = Filho(no, "infGlobalizado")) n.infGlobalizado->xObs = Texto(g, "xObs");
    if (No s = Filho(no, "infServVinc")) {
        n.infServVinc->infCTeMultimodal->Clear();
        for (No m : Filhos(s, "infCTeMultimodal"))
            n.infServVinc->infCTeMultimodal->New()->chCTeMultimodal = Texto(m, "chCTeMultimodal");
    }
}

void TCTeXmlReader::LerInfCarga(No no, TInfCarga& c)
{
    c.vCarga = Valor(no, "vCarga");
    c.proPred = Texto(no, "proPred");
    c.xOutCat = Texto(no, "xOutCat");
    c.vCargaAverb = Valor(no, "vCargaAverb");
    c.infQ->Clear();
    for (No q : Filhos(no, "infQ")) {
        TInfQCollectionItem& item = *c.infQ->New();
        const int unidade = InteiroEstrito(Texto(q, "cUnid"));
        if (unidade < 0 || unidade > static_cast<int>(TUnidMed::uMMBTU))
            throw EDODaException(UCTeR("Valor string inválido para TUnidMed: %1").arg(Texto(q, "cUnid")));
        item.cUnid = static_cast<TUnidMed>(unidade);
        item.tpMed = Texto(q, "tpMed");
        item.qCarga = Valor(q, "qCarga");
    }
}

void TCTeXmlReader::LerUnidCarga(No pai, TinfUnidCargaCollection& carga)
{
    carga.Clear();
    for (No u : Filhos(pai, "infUnidCarga")) {
        TinfUnidCargaCollectionItem& item = *carga.New();
        item.tpUnidCarga = StrToUnidCarga(Texto(u, "tpUnidCarga"));
        item.idUnidCarga = Texto(u, "idUnidCarga");
        item.qtdRat = Real(u, "qtdRat");
        for (No l : Filhos(u, "lacUnidCarga")) item.lacUnidCarga->New()->nLacre = Texto(l, "nLacre");
    }
}

void TCTeXmlReader::LerUnidades(No pai, TinfUnidTranspCollection& transp, TinfUnidCargaCollection& carga)
{
    transp.Clear();
    for (No u : Filhos(pai, "infUnidTransp")) {
        TinfUnidTranspCollectionItem& item = *transp.New();
        item.tpUnidTransp = StrToUnidTransp(Texto(u, "tpUnidTransp"));
        item.idUnidTransp = Texto(u, "idUnidTransp");
        item.qtdRat = Real(u, "qtdRat");
        for (No l : Filhos(u, "lacUnidTransp")) item.lacUnidTransp->New()->nLacre = Texto(l, "nLacre");
        LerUnidCarga(u, *item.infUnidCarga);
    }
    LerUnidCarga(pai, carga);
}

void TCTeXmlReader::LerInfNFe(No pai, TInfNFeCollection& lista)
{
    lista.Clear();
    for (No n : Filhos(pai, "infNFe")) {
        TInfNFeCollectionItem& item = *lista.New();
        item.chave = Texto(n, "chave");
        if (item.chave.isEmpty()) item.chave = Texto(n, "chNFe");
        item.PIN = Texto(n, "PIN");
        item.dPrev = Data(n, "dPrev");
        LerUnidades(n, *item.infUnidTransp, *item.infUnidCarga);
    }
}

void TCTeXmlReader::LerInfDoc(No no)
{
    if (!no) return;
    TInfDoc& d = *CTe->infCTeNorm->infDoc;
    d.infNF->Clear();
    for (No n : Filhos(no, "infNF")) {
        TInfNFCollectionItem& item = *d.infNF->New();
        item.nRoma = Texto(n, "nRoma");
        item.nPed = Texto(n, "nPed");
        item.mod = StrToModeloNF(Texto(n, "mod"));
        item.serie = Texto(n, "serie");
        item.nDoc = Texto(n, "nDoc");
        item.dEmi = Data(n, "dEmi");
        item.vBC = Valor(n, "vBC");
        item.vICMS = Valor(n, "vICMS");
        item.vBCST = Valor(n, "vBCST");
        item.vST = Valor(n, "vST");
        item.vProd = Valor(n, "vProd");
        item.vNF = Valor(n, "vNF");
        item.nCFOP = Inteiro(n, "nCFOP");
        item.nPeso = Valor(n, "nPeso");
        item.PIN = Texto(n, "PIN");
        item.dPrev = Data(n, "dPrev");
        LerUnidades(n, *item.infUnidTransp, *item.infUnidCarga);
    }
    LerInfNFe(no, *d.infNFe);
    d.infOutros->Clear();
    for (No o : Filhos(no, "infOutros")) {
        TInfOutrosCollectionItem& item = *d.infOutros->New();
        item.tpDoc = CodigoCTeR(Texto(o, "tpDoc"), StrToTipoDocumento);
        item.descOutros = Texto(o, "descOutros");
        item.nDoc = Texto(o, "nDoc");
        item.dEmi = Data(o, "dEmi");
        item.vDocFisc = Valor(o, "vDocFisc");
        item.dPrev = Data(o, "dPrev");
        LerUnidades(o, *item.infUnidTransp, *item.infUnidCarga);
    }
    d.infDCe->Clear();
    for (No c : Filhos(no, "infDCe")) d.infDCe->New()->chave = Texto(c, "chave");
}

void TCTeXmlReader::LerDocAnt(No no)
{
    if (!no) return;
    TEmiDocAntCollection& emis = *CTe->infCTeNorm->docAnt->emiDocAnt;
    emis.Clear();
    for (No e : Filhos(no, "emiDocAnt")) {
        TEmiDocAntCollectionItem& emi = *emis.New();
        emi.CNPJCPF = LerCNPJouCPF(e);
        emi.IE = Texto(e, "IE");
        emi.UF = Texto(e, "UF");
        emi.xNome = Texto(e, "xNome");
        for (No id : Filhos(e, "idDocAnt")) {
            TIdDocAntCollectionItem& item = *emi.idDocAnt->New();
            for (No p : Filhos(id, "idDocAntPap")) {
                TIdDocAntPapCollectionItem& pap = *item.idDocAntPap->New();
                pap.tpDoc = CodigoCTeR(Texto(p, "tpDoc"), StrToTipoDocumentoAnterior);
                pap.serie = Texto(p, "serie");
                pap.subser = Texto(p, "subser");
                pap.nDoc = Texto(p, "nDoc");
                pap.dEmi = Data(p, "dEmi");
            }
            for (No el : Filhos(id, "idDocAntEle")) {
                TIdDocAntEleCollectionItem& ele = *item.idDocAntEle->New();
                ele.chCTe = Texto(el, "chCTe");
                ele.chave = Texto(el, "chave");
            }
        }
    }
}

void TCTeXmlReader::LerCobr(No no, TCobr& c)
{
    if (No f = Filho(no, "fat")) {
        c.fat->nFat = Texto(f, "nFat");
        c.fat->vOrig = Valor(f, "vOrig");
        c.fat->vDesc = Valor(f, "vDesc");
        c.fat->vLiq = Valor(f, "vLiq");
    }
    c.dup->Clear();
    for (No d : Filhos(no, "dup")) {
        TDupCollectionItem& item = *c.dup->New();
        item.nDup = Texto(d, "nDup");
        item.dVenc = Data(d, "dVenc");
        item.vDup = Valor(d, "vDup");
    }
}

void TCTeXmlReader::LerInfCteSub(No no, TInfCteSub& s)
{
    s.chCte = Texto(no, "chCte");
    s.refCteAnu = Texto(no, "refCteAnu");
    if (const QString t = Texto(no, "indAlteraToma"); !t.isEmpty()) s.indAlteraToma = StrToIndicador(t);
    if (No t = Filho(no, "tomaICMS")) {
        s.tomaICMS->refNFe = Texto(t, "refNFe");
        s.tomaICMS->refCte = Texto(t, "refCte");
        if (No r = Filho(t, "refNF")) {
            TRefNF& ref = *s.tomaICMS->refNF;
            ref.CNPJCPF = LerCNPJouCPF(r);
            ref.mod = Texto(r, "mod");
            ref.serie = Inteiro(r, "serie");
            ref.subserie = Inteiro(r, "subserie");
            ref.nro = Inteiro(r, "nro");
            ref.valor = Valor(r, "valor");
            ref.dEmi = Data(r, "dEmi");
        }
    }
    if (No t = Filho(no, "tomaNaoICMS")) s.tomaNaoICMS->refCteAnu = Texto(t, "refCteAnu");
}

void TCTeXmlReader::LerInfCteComp(No infCte)
{
    const Nos comps = Filhos(infCte, "infCteComp");
    if (Versao() > 3) {
        CTe->infCteCompLista->Clear();
        for (No c : comps) CTe->infCteCompLista->New()->chCTe = Texto(c, "chCTe");
    } else if (!comps.empty()) {
        // Layout 2.00 carries the key as "chave".
        QString chave = Texto(comps.front(), "chCTe");
        if (chave.isEmpty()) chave = Texto(comps.front(), "chave");
        CTe->infCteComp->chCTe = chave;
    }
}

// Modals --------------------------------------------------------------------------------------------

void TCTeXmlReader::LerInfModal(No no, TRodo& rodo, TAereo& aereo, TAquav& aquav, bool outros)
{
    if (No r = Filho(no, "rodo")) LerRodo(r, rodo);
    if (No a = Filho(no, "aereo")) LerAereo(a, aereo);
    if (No a = Filho(no, "aquav")) LerAquav(a, aquav);
    if (!outros) return;
    if (No r = Filho(no, "rodoOS")) LerRodoOS(r);
    if (No f = Filho(no, "ferrov")) LerFerrov(f);
    if (No d = Filho(no, "duto")) LerDuto(d);
    if (No m = Filho(no, "multimodal")) LerMultimodal(m);
}

void TCTeXmlReader::LerRodo(No no, TRodo& r)
{
    r.RNTRC = Texto(no, "RNTRC");
    r.dPrev = Data(no, "dPrev");
    r.lota = CodigoCTeR(Texto(no, "lota"), StrToLotacao);
    r.CIOT = Texto(no, "CIOT");
    r.occ->Clear();
    for (No o : Filhos(no, "occ")) {
        TOccCollectionItem& item = *r.occ->New();
        item.serie = Texto(o, "serie");
        item.nOcc = Inteiro(o, "nOcc");
        item.dEmi = Data(o, "dEmi");
        if (No e = Filho(o, "emiOcc")) {
            item.emiOcc->CNPJ = Texto(e, "CNPJ");
            item.emiOcc->cInt = Texto(e, "cInt");
            item.emiOcc->IE = Texto(e, "IE");
            item.emiOcc->UF = Texto(e, "UF");
            item.emiOcc->fone = Texto(e, "fone");
        }
    }
    r.valePed->Clear();
    for (No v : Filhos(no, "valePed")) {
        TValePedCollectionItem& item = *r.valePed->New();
        item.CNPJForn = Texto(v, "CNPJForn");
        item.nCompra = Texto(v, "nCompra");
        item.CNPJPg = Texto(v, "CNPJPg");
        item.vValePed = Valor(v, "vValePed");
    }
    r.veic->Clear();
    for (No v : Filhos(no, "veic")) {
        TVeicCollectionItem& item = *r.veic->New();
        // The vehicle's internal code as a number ("0012" is 12); a missing one stays empty, so
        // that writing the document again does not invent a code 0.
        item.cInt = Texto(v, "cInt").isEmpty() ? QString() : QString::number(Inteiro(v, "cInt"));
        item.RENAVAM = Texto(v, "RENAVAM");
        item.placa = Texto(v, "placa");
        item.tara = Inteiro(v, "tara");
        item.capKG = Inteiro(v, "capKG");
        item.capM3 = Inteiro(v, "capM3");
        item.tpProp = CodigoCTeR(Texto(v, "tpProp"), StrToTipoPropriedade);
        item.tpVeic = CodigoCTeR(Texto(v, "tpVeic"), StrToTipoVeiculo);
        item.tpRod = StrToTipoRodado(Texto(v, "tpRod"));
        item.tpCar = StrToTipoCarroceria(Texto(v, "tpCar"));
        item.UF = Texto(v, "UF");
        if (No p = Filho(v, "prop")) {
            TProp& prop = *item.prop;
            prop.CNPJCPF = LerCNPJouCPF(p);
            prop.RNTRC = Texto(p, "RNTRC");
            prop.xNome = Texto(p, "xNome");
            prop.IE = Texto(p, "IE");
            prop.UF = Texto(p, "UF");
            prop.tpProp = StrToTpProp(Texto(p, "tpProp"));
        }
    }
    r.lacRodo->Clear();
    for (No l : Filhos(no, "lacRodo")) r.lacRodo->New()->nLacre = Texto(l, "nLacre");
    r.moto->Clear();
    for (No m : Filhos(no, "moto")) {
        TMotoCollectionItem& item = *r.moto->New();
        item.xNome = Texto(m, "xNome");
        item.CPF = Texto(m, "CPF");
    }
}

void TCTeXmlReader::LerRodoOS(No no)
{
    TRodoOS& r = *CTe->infCTeNorm->rodoOS;
    r.TAF = Texto(no, "TAF");
    r.NroRegEstadual = Texto(no, "NroRegEstadual");
    if (No v = Filho(no, "veic")) {
        r.veic->placa = Texto(v, "placa");
        r.veic->RENAVAM = Texto(v, "RENAVAM");
        r.veic->UF = Texto(v, "UF");
        if (No p = Filho(v, "prop")) {
            TPropOS& prop = *r.veic->prop;
            prop.CNPJCPF = LerCNPJouCPF(p);
            prop.TAF = Texto(p, "TAF");
            prop.NroRegEstadual = Texto(p, "NroRegEstadual");
            prop.xNome = Texto(p, "xNome");
            prop.IE = Texto(p, "IE");
            prop.UF = Texto(p, "UF");
            prop.tpProp = StrToTpProp(Texto(p, "tpProp"));
        }
    }
    if (No f = Filho(no, "infFretamento")) {
        r.infFretamento->tpFretamento = CodigoCTeR(Texto(f, "tpFretamento"), StrToFretamento);
        r.infFretamento->dhViagem = DataHora(f, "dhViagem");
    }
}

void TCTeXmlReader::LerAereo(No no, TAereo& a)
{
    a.nMinu = Inteiro(no, "nMinu");
    a.nOCA = Texto(no, "nOCA");
    a.dPrevAereo = Data(no, "dPrevAereo");
    a.xLAgEmi = Texto(no, "xLAgEmi");
    a.IdT = Texto(no, "IdT");
    if (No t = Filho(no, "tarifa")) {
        a.tarifa->CL = Texto(t, "CL");
        a.tarifa->cTar = Texto(t, "cTar");
        a.tarifa->vTar = Valor(t, "vTar");
    }
    if (No n = Filho(no, "natCarga")) {
        a.natCarga->xDime = Texto(n, "xDime");
        a.natCarga->cIMP = Texto(n, "cIMP");
        a.natCarga->cInfManu->Clear();
        // The writer gives the codes below 10 without their leading zero ("5"), the layout with it.
        for (No m : FilhosExatos(n, "cInfManu"))
            a.natCarga->cInfManu->New()->nInfManu =
                CodigoCTeR(m->GetConteudo().trimmed().rightJustified(2, u'0'), StrToInfManu);
    }
    a.peri->Clear();
    for (No p : Filhos(no, "peri")) {
        TPeriCollectionItem& item = *a.peri->New();
        item.nONU = Texto(p, "nONU");
        item.qTotEmb = Texto(p, "qTotEmb");
        if (No t = Filho(p, "infTotAP")) {
            item.qTotProd = Texto(t, "qTotProd");
            item.uniAP = CodigoCTeR(Texto(t, "uniAP"), StrToUniMed);
        }
    }
}

void TCTeXmlReader::LerAquav(No no, TAquav& a)
{
    a.vPrest = Valor(no, "vPrest");
    a.vAFRMM = Valor(no, "vAFRMM");
    a.nBooking = Texto(no, "nBooking");
    a.nCtrl = Texto(no, "nCtrl");
    a.xNavio = Texto(no, "xNavio");
    a.nViag = Texto(no, "nViag");
    a.direc = CodigoCTeR(Texto(no, "direc"), StrToDirecao);
    a.prtEmb = Texto(no, "prtEmb");
    a.prtTrans = Texto(no, "prtTrans");
    a.prtDest = Texto(no, "prtDest");
    if (const QString t = Texto(no, "tpNav"); !t.isEmpty()) a.tpNav = StrToTipoNavegacao(t);
    a.irin = Texto(no, "irin");
    a.balsa->Clear();
    for (No b : Filhos(no, "balsa")) a.balsa->New()->xBalsa = Texto(b, "xBalsa");
    a.detCont->Clear();
    for (No c : Filhos(no, "detCont")) {
        TdetContCollectionItem& item = *a.detCont->New();
        item.nCont = Texto(c, "nCont");
        for (No l : Filhos(c, "lacre")) item.lacre->New()->nLacre = Texto(l, "nLacre");
        if (No d = Filho(c, "infDoc")) {
            for (No n : Filhos(d, "infNF")) {
                TInfNFAquavCollectionItem& nf = *item.infDoc->infNF->New();
                nf.serie = Texto(n, "serie");
                nf.nDoc = Texto(n, "nDoc");
                nf.unidRat = Real(n, "unidRat");
            }
            for (No n : Filhos(d, "infNFe")) {
                TInfNFeAquavCollectionItem& nfe = *item.infDoc->infNFe->New();
                nfe.chave = Texto(n, "chave");
                nfe.unidRat = Real(n, "unidRat");
            }
        }
    }
}

void TCTeXmlReader::LerFerrov(No no)
{
    TFerrov& f = *CTe->infCTeNorm->ferrov;
    f.tpTraf = CodigoCTeR(Texto(no, "tpTraf"), StrToTipoTrafego);
    f.fluxo = Texto(no, "fluxo");
    f.idTrem = Texto(no, "idTrem");
    f.vFrete = Valor(no, "vFrete");
    No trafMut = Filho(no, "trafMut");
    if (trafMut) {
        f.trafMut->respFat = CodigoCTeR(Texto(trafMut, "respFat"), StrToTrafegoMutuo);
        f.trafMut->ferrEmi = CodigoCTeR(Texto(trafMut, "ferrEmi"), StrToTrafegoMutuo);
        f.trafMut->vFrete = Valor(trafMut, "vFrete");
        f.trafMut->chCTeFerroOrigem = Texto(trafMut, "chCTeFerroOrigem");
    }
    // The railways involved: under trafMut from layout 3.00, directly under ferrov before.
    Nos envolvidas = Filhos(no, "ferroEnv");
    for (TDODaXmlNode* e : Filhos(trafMut, "ferroEnv")) envolvidas.push_back(e);
    f.ferroEnv->Clear();
    for (No e : envolvidas) {
        TFerroEnvCollectionItem& item = *f.ferroEnv->New();
        item.CNPJ = Texto(e, "CNPJ");
        item.cInt = Texto(e, "cInt");
        item.IE = Texto(e, "IE");
        item.xNome = Texto(e, "xNome");
        if (No end = Filho(e, "enderFerro")) {
            TEnderFerro& d = *item.enderFerro;
            d.xLgr = Texto(end, "xLgr");
            d.nro = Texto(end, "nro");
            d.xCpl = Texto(end, "xCpl");
            d.xBairro = Texto(end, "xBairro");
            d.cMun = Inteiro(end, "cMun");
            d.xMun = Texto(end, "xMun");
            d.CEP = Inteiro(end, "CEP");
            d.UF = Texto(end, "UF");
        }
    }
}

void TCTeXmlReader::LerDuto(No no)
{
    TDuto& d = *CTe->infCTeNorm->duto;
    d.vTar = Valor(no, "vTar");
    d.dIni = Data(no, "dIni");
    d.dFim = Data(no, "dFim");
    d.classDuto = StrToClassDuto(Texto(no, "classDuto"));
    d.tpContratacao = StrToContratacao(Texto(no, "tpContratacao"));
    d.codPontoEntrada = Texto(no, "codPontoEntrada");
    d.codPontoSaida = Texto(no, "codPontoSaida");
    d.nContrato = Texto(no, "nContrato");
}

void TCTeXmlReader::LerMultimodal(No no)
{
    TMultimodal& m = *CTe->infCTeNorm->multimodal;
    m.COTM = Texto(no, "COTM");
    m.indNegociavel = CodigoCTeR(Texto(no, "indNegociavel"), StrToIndNegociavel);
    if (No s = Filho(no, "seg")) {
        m.nApol = Texto(s, "nApol");
        m.nAver = Texto(s, "nAver");
        if (No i = Filho(s, "infSeg")) {
            m.xSeg = Texto(i, "xSeg");
            m.CNPJ = Texto(i, "CNPJ");
        }
    }
}

// Simplified CT-e and GTV-e ------------------------------------------------------------------------

void TCTeXmlReader::LerDet(No infCte)
{
    CTe->det->Clear();
    for (No d : Filhos(infCte, "det")) {
        TdetCollectionItem& item = *CTe->det->New();
        item.cMunIni = Inteiro(d, "cMunIni");
        item.xMunIni = Texto(d, "xMunIni");
        item.cMunFim = Inteiro(d, "cMunFim");
        item.xMunFim = Texto(d, "xMunFim");
        item.vPrest = Valor(d, "vPrest");
        item.vRec = Valor(d, "vRec");
        for (No c : Filhos(d, "Comp")) {
            TCompCollectionItem& comp = *item.Comp->New();
            comp.xNome = Texto(c, "xNome");
            comp.vComp = Valor(c, "vComp");
        }
        LerInfNFe(d, *item.infNFe);
        for (No a : Filhos(d, "infDocAnt")) {
            TinfDocAntCollectionItem& ant = *item.infDocAnt->New();
            ant.chCTe = Texto(a, "chCTe");
            ant.tpPrest = CodigoCTeR(Texto(a, "tpPrest"), StrToPrest);
            for (No p : Filhos(a, "infNFeTranspParcial")) ant.infNFeTranspParcial->New()->chNFe = Texto(p, "chNFe");
        }
    }
}

void TCTeXmlReader::LerDetGTV(No no)
{
    if (!no) return;
    TdetGTV& d = *CTe->detGTV;
    d.qCarga = Real(no, "qCarga");
    d.infEspecie->Clear();
    for (No e : Filhos(no, "infEspecie")) {
        TinfEspecieCollectionItem& item = *d.infEspecie->New();
        item.tpEspecie = CodigoCTeR(Texto(e, "tpEspecie"), StrToEspecie);
        item.vEspecie = Real(e, "vEspecie");
        item.tpNumerario = CodigoCTeR(Texto(e, "tpNumerario"), StrToNumerario);
        item.xMoedaEstr = Texto(e, "xMoedaEstr");
    }
    d.infVeiculo->Clear();
    for (No v : Filhos(no, "infVeiculo")) {
        TinfVeiculoCollectionItem& item = *d.infVeiculo->New();
        item.placa = Texto(v, "placa");
        item.UF = Texto(v, "UF");
        item.RNTRC = Texto(v, "RNTRC");
    }
}

} // namespace doda::cte

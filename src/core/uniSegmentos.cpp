#include "core/uniSegmentos.h"

#include "core/libfiles.h"
#include "core/libinifile.h"
#include "platform/base/traced.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace ordavo {

using G = TGestaoSegmento;

namespace {

TGestaoSegmento& Atual()
{
    static TGestaoSegmento segmento = G::gsCasaNoturna;
    return segmento;
}

TSegmentoEscolha& Escolha()
{
    static TSegmentoEscolha dialog;
    return dialog;
}

bool Em(std::initializer_list<G> segmentos)
{
    return std::find(segmentos.begin(), segmentos.end(), Atual()) != segmentos.end();
}

constexpr int kSegmentos = 18;

const std::array<const char16_t*, kSegmentos>& Captions()
{
    static const std::array<const char16_t*, kSegmentos> captions = {
        u"BARES E CASAS NOTURNAS",
        u"GESTÃO DE DÍVIDAS E COBRANÇAS",
        u"LOJAS E COMÉRCIOS EM GERAL",
        u"CONFEITARIAS E BUFFET",
        u"ADEGAS E DISTRIBUIDORAS",
        u"FRETAMENTO DE VANS E ÔNIBUS",
        u"GESTÃO DE FROTA",
        u"IMOBILIÁRIAS",
        u"LANCHONETES E RESTAURANTES",
        u"VENDA E LOCAÇÃO DE EQUIPAMENTOS",
        u"LOJAS DE INFORMÁTICA",
        u"CONTROLE DE MENSALIDADES",
        u"MECÂNICAS E OFICINAS",
        u"PADARIAS E LANCHONETES",
        u"PIZZARIAS",
        u"CONTROLE DE PONTO",
        u"ASSISTÊNCIAS TÉCNICAS",
        u"VIDRAÇARIAS",
    };
    return captions;
}

} // namespace

TGestaoSegmento seg_atual()
{
    return Atual();
}

void seg_setatual(TGestaoSegmento segmento)
{
    Atual() = segmento;
}

void seg_setatual(const QString& identificador)
{
    Atual() = TOvEnumHelper<TGestaoSegmento>::StringToEnum(identificador);
}

QString seg_caption(TGestaoSegmento segmento)
{
    const int ordinal = int(segmento);
    if (ordinal < 0 || ordinal >= kSegmentos) return QString();
    return QString::fromUtf16(Captions()[std::size_t(ordinal)]);
}

TGestaoSegmento seg_fromcaption(const QString& caption)
{
    for (int i = 0; i < kSegmentos; ++i)
        if (caption == QString::fromUtf16(Captions()[std::size_t(i)])) return TGestaoSegmento(i);
    return G::gsComercio;
}

QString seg_captiontoid(const QString& caption)
{
    return TOvEnumHelper<TGestaoSegmento>::EnumToString(seg_fromcaption(caption));
}

QString seg_nomeequipamento()
{
    return seg_oficina() ? QStringLiteral("veículo") : QStringLiteral("equipamento");
}

// ---- questions

bool seg_alimentacao()
{
    return Em({G::gsCasaNoturna, G::gsConfeitaria, G::gsLanchonete, G::gsPadaria, G::gsPizzaria});
}

bool seg_balanca()
{
    return seg_alimentacao() || Atual() == G::gsComercio;
}

bool seg_comercio()
{
    return Em({G::gsCasaNoturna, G::gsComercio, G::gsConfeitaria, G::gsDistribuidora, G::gsLanchonete, G::gsLocacao,
               G::gsLojaInformatica, G::gsOficina, G::gsPadaria, G::gsPizzaria, G::gsServicos, G::gsVidracaria});
}

bool seg_producao()
{
    return seg_comercio();
}

bool seg_mdfe()
{
    return seg_comercio();
}

bool seg_dfe()
{
    return seg_comercio();
}

bool seg_tef()
{
    return seg_comercio();
}

bool seg_comissao()
{
    return seg_comercio() || Atual() == G::gsFretamento;
}

bool seg_nfe()
{
    return seg_comercio() || Atual() == G::gsFretamento;
}

bool seg_comerciofrota()
{
    return seg_comercio() || Em({G::gsFretamento, G::gsFrota});
}

bool seg_compartilhapessoa()
{
    return seg_comerciofrota();
}

bool seg_impressao()
{
    return seg_comerciofrota();
}

bool seg_limite()
{
    return seg_comerciofrota();
}

bool seg_menufiscal()
{
    return seg_comerciofrota();
}

bool seg_contrato()
{
    return Em({G::gsCobrancas, G::gsFretamento, G::gsImobiliaria, G::gsLojaInformatica, G::gsMensalidades,
               G::gsOficina, G::gsServicos});
}

bool seg_nfse()
{
    return Em({G::gsComercio, G::gsFretamento, G::gsImobiliaria, G::gsLocacao, G::gsLojaInformatica, G::gsOficina,
               G::gsServicos, G::gsVidracaria});
}

bool seg_fiscal()
{
    return seg_nfe() || seg_mdfe() || seg_cte() || seg_nfse();
}

bool seg_xmlfiscal()
{
    return seg_fiscal();
}

bool seg_ibpt()
{
    return seg_nfe() || seg_nfse() || seg_cte();
}

bool seg_pessoa()
{
    return Atual() != G::gsPonto;
}

bool seg_formapaga()
{
    return seg_pessoa();
}

bool seg_etiqueta()
{
    return seg_pessoa();
}

bool seg_boleto()
{
    return Atual() != G::gsPonto;
}

bool seg_caixa()
{
    return Atual() != G::gsPonto;
}

bool seg_pdv()
{
    return seg_caixa();
}

bool seg_pdvbalanca()
{
    return seg_pdv() || seg_balanca();
}

bool seg_estatistica()
{
    return Atual() != G::gsPonto;
}

bool seg_salario()
{
    return Atual() != G::gsPonto;
}

bool seg_sempre()
{
    return true;
}

bool seg_assistencia()
{
    return Em({G::gsLojaInformatica, G::gsOficina, G::gsServicos});
}

bool seg_transporte()
{
    return Em({G::gsFretamento, G::gsFrota});
}

bool seg_repasse()
{
    return Em({G::gsCobrancas, G::gsImobiliaria});
}

bool seg_cobranca()
{
    return Atual() == G::gsCobrancas;
}

bool seg_fretamento()
{
    return Atual() == G::gsFretamento;
}

bool seg_cte()
{
    return Atual() == G::gsFretamento;
}

bool seg_festa()
{
    return Atual() == G::gsConfeitaria;
}

bool seg_imobiliaria()
{
    return Atual() == G::gsImobiliaria;
}

bool seg_locacao()
{
    return Atual() == G::gsLocacao;
}

bool seg_mensalidade()
{
    return Atual() == G::gsMensalidades;
}

bool seg_oficina()
{
    return Atual() == G::gsOficina;
}

bool seg_pizzaria()
{
    return Atual() == G::gsPizzaria;
}

bool seg_ponto()
{
    return Atual() == G::gsPonto;
}

bool seg_vidracaria()
{
    return Atual() == G::gsVidracaria;
}

bool seg_modulo(QChar codigo)
{
    switch (codigo.unicode()) {
    case u'T': return seg_pessoa();
    case u'U': return seg_caixa();
    case u'V': return seg_fiscal();
    case u'W':
    case u'X': return seg_comercio();
    case u'Y': return seg_estatistica();
    case u'Z': return seg_sempre();
    case u'[':
    case u'\\':
    case u']': return seg_ponto();
    case u'^': return seg_imobiliaria();
    case u'_': return false;
    case u'`': return seg_assistencia();
    case u'a':
    case u'b': return seg_contrato();
    case u'c': return seg_imobiliaria();
    case u'd':
    case u'e': return seg_fretamento();
    case u'f': return seg_locacao();
    case u'g': return seg_transporte();
    case u'h': return false;
    case u'i': return seg_transporte();
    case u'j': return seg_ponto();
    case u'k': return seg_festa();
    default: return false;
    }
}

void SetSegmentoEscolha(TSegmentoEscolha dialog)
{
    Escolha() = std::move(dialog);
}

bool seg_selecionar(QString& identificador)
{
    identificador.clear();
    return platform::traced(false, [&] {
        QStringList captions;
        for (int i = 0; i < kSegmentos; ++i) captions << seg_caption(TGestaoSegmento(i));
        std::sort(captions.begin(), captions.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QStringList ids;
        for (const QString& caption : captions) ids << seg_captiontoid(caption);
        if (!Escolha()) return false;
        QString chosen;
        if (!Escolha()(QStringLiteral("Criar Nova Empresa"), QStringLiteral("Selecione o Segmento:"), QString(),
                       captions, ids, chosen))
            return false;
        identificador = chosen;
        return !identificador.isEmpty();
    });
}

QString seg_novobanco()
{
    return platform::traced(QString(), [&] {
        QString identificador;
        if (QFileInfo::exists(QDir(FileDirConfigura()).filePath(QStringLiteral("segmento.ini"))))
            identificador = IniLoadString(QStringLiteral("segmento.ini"), QStringLiteral("PADRAO"),
                                          QStringLiteral("segmento"), QString())
                                .trimmed();
        if (identificador.isEmpty()) {
            seg_selecionar(identificador);
            identificador = identificador.trimmed();
        }
        return identificador;
    });
}

} // namespace ordavo

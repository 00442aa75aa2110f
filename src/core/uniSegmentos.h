#pragma once
// The business segments: one installation serves one kind of business at a time, and the segment
// of the logged company decides which modules, record screens, fields, actions, reports and
// buttons the program offers. This unit holds the segment enumeration with its captions, the
// current segment, the segment questions (one small routine per feature), the main window's
// module filter, the word for the serviced object and the segment choice of a new database.
//
// The map that applies the questions to each record screen is seg_applycase
// (business/entities/uniSegmentosCase). User-interface thread only.
#include "core/libEnum.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ordavo {

class TOvAbstractManager;

OV_ENUM(TGestaoSegmento, gsCasaNoturna, gsCobrancas, gsComercio, gsConfeitaria, gsDistribuidora, gsFretamento,
        gsFrota, gsImobiliaria, gsLanchonete, gsLocacao, gsLojaInformatica, gsMensalidades, gsOficina, gsPadaria,
        gsPizzaria, gsPonto, gsServicos, gsVidracaria)

// The current segment (the first value until a login sets it).
TGestaoSegmento seg_atual();
void seg_setatual(TGestaoSegmento segmento);
// The login's step: the segment from the company's EMP_SEGMENTO (letter case ignored; an empty
// or unknown text gives gsCasaNoturna).
void seg_setatual(const QString& identificador);

// ---- conversions
QString seg_caption(TGestaoSegmento segmento);
// The segment whose caption equals the text exactly; gsComercio when none does.
TGestaoSegmento seg_fromcaption(const QString& caption);
QString seg_captiontoid(const QString& caption);
// "veículo" for gsOficina, else "equipamento".
QString seg_nomeequipamento();

// ---- questions about the current segment
bool seg_alimentacao();
bool seg_balanca();
bool seg_comercio();
bool seg_producao();
bool seg_mdfe();
bool seg_dfe();
bool seg_tef();
bool seg_comissao();
bool seg_nfe();
bool seg_comerciofrota();
bool seg_compartilhapessoa();
bool seg_impressao();
bool seg_limite();
bool seg_menufiscal();
bool seg_contrato();
bool seg_nfse();
bool seg_fiscal();
bool seg_xmlfiscal();
bool seg_ibpt();
bool seg_pessoa();
bool seg_formapaga();
bool seg_etiqueta();
bool seg_boleto();
bool seg_caixa();
bool seg_pdv();
bool seg_pdvbalanca();
bool seg_estatistica();
bool seg_salario();
bool seg_sempre();
bool seg_assistencia();
bool seg_transporte();
bool seg_repasse();
bool seg_cobranca();
bool seg_fretamento();
bool seg_cte();
bool seg_festa();
bool seg_imobiliaria();
bool seg_locacao();
bool seg_mensalidade();
bool seg_oficina();
bool seg_pizzaria();
bool seg_ponto();
bool seg_vidracaria();

// Whether the main window offers the module of a one-character code ("T" to "k").
bool seg_modulo(QChar codigo);

// ---- segment choice
// The key-and-text choice dialog: caption, prompt, preselected text, the texts and their keys;
// true with the chosen key in `result`. Installed by the screens; without it the choice is
// answered as cancelled.
using TSegmentoEscolha = std::function<bool(const QString& caption, const QString& prompt,
                                            const QString& defaultValue, const QStringList& items,
                                            const QStringList& keys, QString& result)>;
void SetSegmentoEscolha(TSegmentoEscolha dialog);
// Asks the user for a segment (captions in alphabetical order); the identifier, or empty when the
// user cancels.
bool seg_selecionar(QString& identificador);
// The segment of a new database: "segmento.ini" ([PADRAO] segmento) of the "Configura" folder,
// else the user's choice; empty when neither gives one.
QString seg_novobanco();

} // namespace ordavo

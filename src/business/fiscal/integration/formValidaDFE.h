#pragma once
// The pre-send validation of a fiscal record: the rule set of the document's kind runs over the
// record's fields and sub-lists and, when it finds problems, a modal screen "Validação do Documento
// Fiscal" lists them; the user corrects them one at a time (the record opens on the offending
// field and the rules run again), goes on in spite of them, or stops the send.
// User-interface thread only.
#include "ui/libForms.h"

#include <QPointer>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;

namespace doda {
class TDODaDFe;
} // namespace doda

namespace platform::data {
class TMemDataset;
} // namespace platform::data

namespace ordavo {

class TCaseForm;
class TDBGrid;

// The rule one field is held to: filled or not, and its length in characters (digits only for a
// numeric field) between Minimo and Maximo (0: no bound).
struct TCondicao {
    bool Requerido = false;
    int Minimo = 0;
    int Maximo = 0;
    // Neither required nor bounded: the field is not looked at.
    bool IgnorarCampo() const { return !Requerido && Minimo == 0 && Maximo == 0; }
};
TCondicao GetCondicaoLimpa();
TCondicao GetCondicaoRequerido(int minimo = 0, int maximo = 0);
TCondicao GetCondicaoOpcional(int minimo = 0, int maximo = 0);

class TfrValidaDFE : public TOvForm {
public:
    TfrValidaDFE();
    ~TfrValidaDFE() override;

    QString Tipo;
    TCaseForm* Caso = nullptr;
    doda::TDODaDFe* Componente = nullptr;
    // One row per problem: DAT_KEYVALUE, DAT_MODULEID, DAT_FIELD, DAT_DETALHES.
    std::unique_ptr<platform::data::TMemDataset> Lista;

    QPointer<TDBGrid> grLista;
    QPointer<QPushButton> btCorrigir, btCancela, btProsseguir;
    QPointer<QLabel> lbConta;

    void FormCreate();
    // The rule set of the kind (lower-cased and kept for the corrections); true without problems.
    bool Validar(const QString& tipo, doda::TDODaDFe* componente);
    void AddErro(TCaseForm& caso, const QString& campo, const QString& mensagem);
    void ValidarFormField(TCaseForm& caso, const QString& campo, const TCondicao& condicao);
    int Problemas() const;

    // The rule sets.
    bool ValidarNFe(doda::TDODaDFe* componente);
    // The lines of the business-rule validator (a rejection code in the first three characters,
    // "[nItem:" + the item number + "]" on item lines) as problems on the fields to change.
    void ProblemasDeNegocio(const QString& erros);
    // The events' rule sets, on the record's own fields.
    bool ValidarNFeCarta();
    bool ValidarNFeInsucesso();
    bool ValidarNFeInutiliza();
    bool ValidarCTeCarta();
    bool ValidarCTeInutiliza();

    void btCorrigirClick();

private:
    void ValidaCampos(const QStringList& campos, const TCondicao& condicao);
    // The event's sequence number between 1 and 20 (empty counts as 0).
    void ValidaSequencia(const QString& campo);
    // The first number of a range not above the last.
    void ValidaFaixa(const QString& inicial, const QString& final);
    bool ValidaCarta(const QString& prefixo);
    bool ValidaInutiliza(const QString& prefixo);
    // Some item of the note has CFOP 5949 (set while the items are read).
    bool FCfop5949 = false;
};

// Runs the pre-send validation of `caso` for the kind ("nfe", ...; any case). True: the caller
// goes on (no problem, validation switched off by cfgValidarFiscal, or the user chose to go on).
bool ValidarDFe(const QString& tipo, TCaseForm& caso, doda::TDODaDFe* componente);

} // namespace ordavo

#pragma once
// Small prompts of the counter screens built in code: the number prompt ("Informe o Número"), a
// positive whole number typed or entered on an on-screen keypad. The purchase prompts: measures
// ("Cálculo de Medidas"), a value over an exchange rate ("Calcular Valor sobre Cotação"), the NF-e
// XML file and options of a purchase import ("Importar Compra de XML", remembered in
// "importacompraxml.ini") and the choice of a recent purchase whose products the product list
// shows ("Visualizar Produtos da Compra").
#include "platform/base/Currency.h"
#include "ui/libForms.h"

#include <array>
#include <functional>

class QCheckBox;
class QSpinBox;

namespace ordavo {

class TFormPedeNumero : public TFormPadrao {
public:
    int Numero = 0;

    // Asks the number (Numero is 0 until confirmed); true when confirmed.
    bool Execute();
    void CreateControls() override;
    bool ValidForm() override;
    void Confirmed() override;
    // A keypad key: "0" to "9" appends the digit, "DEL" clears; a digit that would leave the
    // 32-bit range is refused and the value stays.
    void ButtonClick(const QString& tecla);

private:
    QSpinBox* FNumero = nullptr;
};

class TFormCalculaMedida : public TFormPadrao {
public:
    double Area = 0;      // width x height x pieces
    double Perimetro = 0; // pieces x ((width + height) x 2)
    // True when confirmed.
    bool Execute();
    void CreateControls() override;
    void Confirmed() override;
};

class TFormCalculaMoeda : public TFormPadrao {
public:
    platform::Currency Valor; // value x rate, at four decimals
    // True when confirmed.
    bool Execute();
    void CreateControls() override;
    void Confirmed() override;
};

// The options of a purchase import, in the order of their boxes.
struct TImportaCompraOpcoes {
    bool OptInterpretaUnidade = true;
    bool OptAtualizaCampos = false;
    bool OptFreteAcrescimo = false;
    bool OptICMSSTAcrescimo = false;
    bool OptIPIAcrescimo = false;
    bool OptSeguroAcrescimo = false;
    bool OptDespesasAcrescimo = false;
    bool OptImportaICMSST = true;
    bool OptICMSSTUltimo = true;
};

class TFormImportaCompraXML : public TFormPadrao {
public:
    // The file proposed in the edit (trimmed).
    QString FileName;
    // What a confirmation gave: the file and the options (also saved in "importacompraxml.ini").
    QString XMLFileName;
    TImportaCompraOpcoes Opcoes;
    // A 44-digit access key typed in the edit: fetches that note's XML and answers its file name
    // (empty when it could not). None: the file dialog opens instead.
    std::function<QString(const QString& chave)> BaixarXmlChave;

    // True when confirmed.
    bool Execute();
    void CreateControls() override;
    bool ValidForm() override;
    void Confirmed() override;
    void ButtonXML();

    // The nine boxes: name, caption, default, option.
    struct TOpcao {
        const char* Nome;
        const char* Titulo;
        bool Padrao;
        bool TImportaCompraOpcoes::*Campo;
    };
    static const std::array<TOpcao, 9>& OpcoesCaixas();
};

class TCaseForm;

class TFormSelecionaProdutosCompra : public TFormPadrao {
public:
    // Shows the last 30 finished purchases; on confirmation narrows `produtos` to the products of
    // the chosen one. True when confirmed.
    bool Execute(TCaseForm& produtos);
    void CreateControls() override;
    void Confirmed() override;

private:
    TCaseForm* FProdutos = nullptr;
};

} // namespace ordavo

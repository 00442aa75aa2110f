#pragma once
// Recipes, kits and production: the recipe lines of a manufactured product (PRODUTOMATERIAPRIMA,
// "produtomateriaprima.xml"), the kits (PRODUTOKIT, "produtokit.xml"), the production entries
// (PRODUTOPRODUZIDO, "produtoproduzido.xml"), and the production queries: per day and sector
// ("consultaprodutoproduzdia.xml"), per day, sector and customer
// ("consultaprodutoproduzdiapessoa.xml"), the scheduled production of standing customer orders
// ("consultaprodutoprodprogramada.xml"), and the produced and consumed quantities
// ("consultaprodutoproduzido.xml", "consultaprodutoconsumo.xml").
//
// The database writes the stock of a production entry and the consumption of its raw materials
// (in cascade when the entry asks), and computes a manufactured product's cost from its recipe.
// Each class has one global instance; lookup cases are owned by their entity. User-interface
// thread only.
#include "case/libCaseForm.h"

#include <QDate>
#include <memory>

namespace ordavo {

class TCaseEmpresa;
class TCasePessoa;
class TCaseProduto;

class TCaseProdutoMateriaPrima : public TCaseForm {
public:
    explicit TCaseProdutoMateriaPrima(TCaseManager* manager = nullptr);
    ~TCaseProdutoMateriaPrima() override;
    void Start() override;

    std::unique_ptr<TCaseProduto> CaseProdutoLookup;

    // A line of the made product with that material exists.
    bool ProdutoEstaNaReceita(const QString& fabricado, const QString& material);

private:
    void TrataEventoReceita(TCaseEventCode code, int phase);
    // The made product is its own material: the message and the silent abort.
    void RecusaMesmoProduto();
    TCaseManager* FManager;
};

class TCaseProdutoKit : public TCaseForm {
public:
    explicit TCaseProdutoKit(TCaseManager* manager = nullptr);
    ~TCaseProdutoKit() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCaseProduto> CaseProdutoLookup;

private:
    TCaseManager* FManager;
};

class TCaseProdutoProduzido : public TCaseForm {
public:
    explicit TCaseProdutoProduzido(TCaseManager* manager = nullptr);
    ~TCaseProdutoProduzido() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCaseProduto> CaseProdutoLookup;

private:
    TCaseManager* FManager;
};

// The two production-per-day queries: the computed UNIDADES column (and, per customer,
// PROD_ENTREGA and COD_PRODUTO) and the printout by sector.
class TCaseConsultaProdutoProduzDia : public TCaseForm {
public:
    explicit TCaseConsultaProdutoProduzDia(TCaseManager* manager = nullptr, bool porCliente = false);
    void Start() override;

    // The quantity and, when a label unit holds more than one, the quantity of labels:
    // "12 KG (4,8 PCT)".
    static QString Unidades(double quantidade, const QString& unidade, double qtdeEtiqueta,
                            const QString& unidadeEtiqueta);
    void RelatorioProduzSetor();

private:
    void CalcFields();
    TCaseManager* FManager;
    bool FPorCliente;
};

class TCaseConsultaProdutoProduzDiaPessoa : public TCaseConsultaProdutoProduzDia {
public:
    explicit TCaseConsultaProdutoProduzDiaPessoa(TCaseManager* manager = nullptr)
        : TCaseConsultaProdutoProduzDia(manager, true)
    {
    }
};

class TCaseConsultaProdutoProdProgramada : public TCaseForm {
public:
    explicit TCaseConsultaProdutoProdProgramada(TCaseManager* manager = nullptr);
    ~TCaseConsultaProdutoProdProgramada() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;
    std::unique_ptr<TCasePessoa> CasePessoaLookup;
    std::unique_ptr<TCaseProduto> CaseProdutoLookup;

    // Generates the sales and the production of one delivery weekday.
    void Gerar();

private:
    TCaseManager* FManager;
};

// The produced and the consumed quantities: definition file only.
class TCaseConsultaProdutoSimples : public TCaseForm {
public:
    TCaseConsultaProdutoSimples(const QString& definicao, TCaseManager* manager);
    void Start() override;

private:
    TCaseManager* FManager;
};

TCaseProdutoMateriaPrima& CaseProdutoMateriaPrima();
TCaseProdutoKit& CaseProdutoKit();
TCaseProdutoProduzido& CaseProdutoProduzido();
TCaseConsultaProdutoProduzDia& CaseConsultaProdutoProduzDia();
TCaseConsultaProdutoProduzDiaPessoa& CaseConsultaProdutoProduzDiaPessoa();
TCaseConsultaProdutoProdProgramada& CaseConsultaProdutoProdProgramada();
TCaseConsultaProdutoSimples& CaseConsultaProdutoProduzido();
TCaseConsultaProdutoSimples& CaseConsultaProdutoConsumo();

} // namespace ordavo

#pragma once
// JSON documents of the Shipay wallet interface: wallets, order items, buyer, orders (with due
// date and amount details), the answers to creation and query, the order list and the error.
// Amounts marked as numbers travel as JSON numbers in their shortest form (10.5, 100).
#include "doda/banking/pix/DODaPIXSchemasCobV.h"

namespace doda {

enum class TShipayOrderStatus {
    spsNone, spsPending, spsPendingV, spsApproved, spsCancelled, spsExpired, spsRefunded, spsRefundPending,
    spsPartialRefunded
};
QString ShipayStatusToText(TShipayOrderStatus value);
TShipayOrderStatus TextToShipayStatus(const QString& text);
// Texts beginning with four digits use the fixed-position reader (zone ignored); others a
// free-form reader (RFC 2822, "dd/MM/yyyy hh:mm:ss" and similar). Unreadable text raises.
QDateTime ShipayTextToDateTime(const QString& text);

class TShipayWallet : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TShipayWallet)
    explicit TShipayWallet(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    bool Active = false;
    QString friendly_name, logo;
    platform::Currency minimum_payment;
    QString pix_dict_key, pix_psp, wallet, wallet_setting_id, wallet_setting_name;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TShipayWalletArray : public TDODaPIXSchemaArrayOf<TShipayWallet> {
public:
    explicit TShipayWalletArray(const QString& arrayName = QStringLiteral("wallets")) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TShipayWalletArray"); }
};

class TShipayItem : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TShipayItem)
    explicit TShipayItem(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString ean, item_title, name;
    double quantity = 0;
    QString sku;
    platform::Currency unit_price;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TShipayItemArray : public TDODaPIXSchemaArrayOf<TShipayItem> {
public:
    explicit TShipayItemArray(const QString& arrayName = QStringLiteral("items")) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TShipayItemArray"); }
};

class TShipayBuyer : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TShipayBuyer)
    explicit TShipayBuyer(const QString& objectName) : TDODaPIXSchema(objectName) {}
    const QString& cpf_cnpj() const { return Fcpf_cnpj; }
    // Letters and digits in upper case, checked as CPF (11) or CNPJ (other lengths).
    void Setcpf_cnpj(const QString& value);
    QString email, name, phone;
    DODA_PIX_CAMPOS_OVERRIDES

private:
    QString Fcpf_cnpj;
};

class TShipayOrderError : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TShipayOrderError)
    explicit TShipayOrderError(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    int code = 0;
    QString message;
    void Clear() override;
    bool IsEmpty() const override { return code == 0 && message.isEmpty(); }
    DODA_PIX_CAMPOS
};

class TShipayOrder : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TShipayOrder)
    explicit TShipayOrder(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    TShipayBuyer buyer{QStringLiteral("buyer")};
    QString callback_url;
    int expiration = 0;
    TShipayItemArray items;
    QString order_ref;
    QString pix_dict_key;
    platform::Currency total;
    const QString& wallet() const { return Fwallet; }
    void Setwallet(const QString& value) { Fwallet = value.trimmed().toLower(); }
    DODA_PIX_CAMPOS_OVERRIDES

private:
    QString Fwallet;
};

class TShipayCalendar : public TDODaPIXCalendarioCobVBase {
    DODA_PIX_SCHEMA(TShipayCalendar)
    using TDODaPIXCalendarioCobVBase::TDODaPIXCalendarioCobVBase;
    DODA_PIX_CAMPOS
};

struct TShipayModalityNames {
    static constexpr const char* Modalidade = "modality";
    static constexpr const char* Valor = "value";
};

class TShipayAmountDetailsValue : public TDODaPIXModalidadeNumeroOf<TDODaPIXModalidadeValor, TShipayModalityNames> {
    DODA_PIX_SCHEMA(TShipayAmountDetailsValue)
    explicit TShipayAmountDetailsValue(const QString& objectName) : TDODaPIXModalidadeNumeroOf(objectName) {}
};

class TShipayAmountDetailsInterest : public TDODaPIXModalidadeNumeroOf<TDODaPIXJuros, TShipayModalityNames> {
    DODA_PIX_SCHEMA(TShipayAmountDetailsInterest)
    explicit TShipayAmountDetailsInterest(const QString& objectName) : TDODaPIXModalidadeNumeroOf(objectName) {}
};

// The dated discounts of a Shipay order travel under "fixed_date".
using TShipayAmountDiscountList = TDODaPIXDescontosDataFixa;

class TShipayAmountDetailsDiscount : public TDODaPIXDesconto {
    DODA_PIX_SCHEMA(TShipayAmountDetailsDiscount)
    explicit TShipayAmountDetailsDiscount(const QString& objectName)
        : TDODaPIXDesconto(objectName, QStringLiteral("fixed_date")) {}
    DODA_PIX_SCHEMA_IO
};

class TShipayAmountDetails : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TShipayAmountDetails)
    explicit TShipayAmountDetails(const QString& objectName) : TDODaPIXSchema(objectName) {}
    TShipayAmountDetailsDiscount discount{QStringLiteral("discount")};
    TShipayAmountDetailsValue fine{QStringLiteral("fine")};
    TShipayAmountDetailsInterest interest{QStringLiteral("interest")};
    TShipayAmountDetailsValue rebate{QStringLiteral("rebate")};
    DODA_PIX_CAMPOS_OVERRIDES
};

class TShipayOrderDueDate : public TShipayOrder {
    DODA_PIX_SCHEMA_ITEM(TShipayOrderDueDate)
    explicit TShipayOrderDueDate(const QString& objectName = {}) : TShipayOrder(objectName) {}
    TShipayAmountDetails amount_details{QStringLiteral("amount_details")};
    TShipayCalendar calendar{QStringLiteral("calendar")};
    DODA_PIX_CAMPOS_OVERRIDES
};

class TShipayOrderBase : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TShipayOrderBase)
    explicit TShipayOrderBase(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    QString order_id;
    TShipayOrderStatus status = TShipayOrderStatus::spsNone;
    void Clear() override;
    bool IsEmpty() const override { return order_id.isEmpty() && status == TShipayOrderStatus::spsNone; }
    DODA_PIX_CAMPOS
};

class TShipayOrderCreated : public TShipayOrderBase {
    DODA_PIX_SCHEMA(TShipayOrderCreated)
    explicit TShipayOrderCreated(const QString& objectName = {}) : TShipayOrderBase(objectName) {}
    QString deep_link;
    QDateTime expiration_date;
    QString pix_dict_key, pix_psp, qr_code, qr_code_text, wallet;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TShipayOrderInfo : public TShipayOrderBase {
    DODA_PIX_SCHEMA(TShipayOrderInfo)
    explicit TShipayOrderInfo(const QString& objectName = {}) : TShipayOrderBase(objectName) {}
    platform::Currency balance; // travels in cents
    QDateTime created_at, expiration_date;
    QString external_id;
    TShipayItemArray items;
    QString message;
    platform::Currency paid_amount;
    QDateTime payment_date;
    QString pix_psp;
    platform::Currency total_order;
    QDateTime updated_at;
    QString wallet, wallet_payment_id;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TShipayOrderData : public TShipayOrderBase {
    DODA_PIX_SCHEMA_ITEM(TShipayOrderData)
    explicit TShipayOrderData(const QString& objectName = {}) : TShipayOrderBase(objectName) {}
    QString customer_id, customer_name;
    QDateTime order_created_at, order_expiration_date, order_payment_date, order_updated_at;
    QString store_id, store_name, store_pos_id, store_pos_name;
    platform::Currency total_order;
    QString wallet_payment_id;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TShipayOrderDataArray : public TDODaPIXSchemaArrayOf<TShipayOrderData> {
public:
    explicit TShipayOrderDataArray(const QString& arrayName = QStringLiteral("data")) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TShipayOrderDataArray"); }
};

class TShipayOrdersList : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TShipayOrdersList)
    explicit TShipayOrdersList(const QString& objectName = {}) : TDODaPIXSchema(objectName) {}
    int count = 0;
    int offset = 0;
    int total = 0;
    TShipayOrderDataArray data;
    void Clear() override;
    bool IsEmpty() const override { return count == 0 && offset == 0 && total == 0 && data.IsEmpty(); }
    DODA_PIX_CAMPOS
};

} // namespace doda

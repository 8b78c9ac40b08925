# Sources that compile alone, outside the batches of their target: each keeps
# a name in its unnamed namespace (a constant, a helper, an enumerator) that
# another file of its folder keeps too, or opens a namespace for the whole
# file. A new file that clashes in a batch goes here, or takes a name of its
# own. Paths are from the top of the tree.
set(ORVANE_COMPILE_ALONE
  core/posting_balance.cpp core/query_helpers.cpp core/rate_history.cpp
  core/stock_valuation.cpp
  core/ui/frmQASelPrdGrp.cpp core/ui/frmSearchDoc.cpp
  login/frmGenYear.cpp login/frmSelAccRtl.cpp login/password_change_screen.cpp
  login/su_password.cpp
  masters/accounts/FrmOpenBal.cpp masters/accounts/FrmProfitShrDist.cpp
  masters/accounts/account_records.cpp masters/accounts/frmActGrpMst.cpp
  masters/accounts/frmActMst.cpp
  masters/products/FrmPrdSelect.cpp masters/products/FrmProductAddMaster.cpp
  masters/products/ProductGrids.cpp masters/products/frmAddPrdGrp.cpp
  masters/products/frmFullPrdMst.cpp masters/products/frmPrdClean.cpp
  masters/products/frmPrdExtFldMst.cpp masters/products/frmPrdMst.cpp
  masters/products/frmPrdRate.cpp masters/products/frmSearchRate.cpp
  masters/products/frmUnitEntry.cpp masters/products/frmUnitMaster.cpp
  masters/products/group_records.cpp masters/products/part_lists.cpp
  masters/products/product_entry.cpp masters/products/product_grids.cpp
  masters/products/product_import.cpp masters/products/product_rates.cpp
  masters/products/product_record.cpp masters/products/product_selection.cpp
  masters/products/unit_records.cpp
  masters/products/search/frmSrchMultiPrd.cpp masters/products/search/frmSrchPrd.cpp
  masters/products/search/frmSrchPrdAll.cpp masters/products/search/product_selection.cpp
  stock/opening/opening_show.cpp
  printing/bill_6x6.cpp printing/bill_8x6.cpp printing/bill_8x6_disc.cpp
  printing/cash_memo.cpp printing/document_text.cpp printing/order_6x6.cpp
  printing/purchase_6x6.cpp printing/retail_bill_22.cpp printing/standard_bill.cpp
  printing/stored_layout.cpp printing/voucher_6x6.cpp
  printing/ui/frmPrntFrmt.cpp
  purchase/doc_store.cpp purchase/line_entry.cpp purchase/line_lookup.cpp
  purchase/order_copy.cpp purchase/party_lookup.cpp
  purchase/entry/FrmPurRetl_save.cpp purchase/entry/FrmPurRetl_transfer.cpp
  purchase/labels/frmLabel.cpp purchase/labels/frmSpDetFld.cpp
  purchase/labels/line_extra_fields.cpp
  purchase/save/purchase_save.cpp purchase/save/rate_source.cpp
  purchase/save/transfer_take_over.cpp
  purchase/transfer/world_mapping.cpp
  reports/master_list_reports.cpp reports/stock/party_ledger_list.cpp
  sales/bill_save.cpp sales/bill_store.cpp sales/counter_settings.cpp
  sales/customer_records.cpp sales/grid_keys.cpp sales/line_cells.cpp
  sales/optical_records.cpp sales/pack_rows.cpp sales/pay_split.cpp sales/product_fill.cpp
  sales/rate_update.cpp sales/rfs_posting.cpp
  sales/counter/FrmCNTOpti.cpp sales/counter/FrmSalCounterTP.cpp
  sales/counter/FrmSalCounterTP_edit.cpp sales/counter/FrmSalCounterTP_party.cpp
  sales/counter/FrmSalCounterTP_print.cpp sales/counter/FrmSalCounterTP_save.cpp
  sales/counter/FrmSalCounterTP_scan.cpp sales/counter/frmSrchCust.cpp
  sales/counter/frmSrchCustOpti.cpp
  sales/returns/FrmRFS_save.cpp sales/returns/FrmRFS_search.cpp
  sales/returns/return_load.cpp sales/returns/return_scratch.cpp
  sales/trade/TradeDocScreen_grid.cpp sales/trade/TradeDocScreen_header.cpp
  sales/trade/TradeDocScreen_series.cpp sales/trade/commission.cpp
  sales/trade/frmCommEntry.cpp sales/trade/frmSearchBillDoc.cpp sales/trade/frmTermEntry.cpp
  sales/trade/frmTermMaster.cpp sales/trade/trade_checks.cpp sales/trade/trade_lines.cpp
  sales/trade/trade_save.cpp sales/trade/trade_save_rows.cpp sales/trade/trade_store.cpp
  sales/trade/trade_totals.cpp
  schemes/ui/frmPrdIncen.cpp schemes/ui/scheme_grids.cpp
  settings/form_def.cpp settings/form_def_reset.cpp settings/frmFormSetting.cpp
  settings/frmPrdSet.cpp settings/screen_support.cpp
  tests/core/test_movement_quantities.cpp tests/core/test_product_doc_values.cpp
  tests/core/test_stock_valuation.cpp
  tests/login/test_main_window.cpp
  tests/printing/test_bill_6x6.cpp tests/printing/test_bill_8x6.cpp
  tests/printing/test_bill_8x6_disc.cpp tests/printing/test_cash_memo.cpp
  tests/printing/test_retail_bill_22.cpp
  tests/reports/test_document_print_dialogs.cpp
  # The X headers define macros (Status, Bool ...) that break any Qt header
  # read after them.
  tests/road/xserver/x_input.cpp tests/road/xserver/x_session.cpp
)

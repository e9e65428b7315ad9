# Every table, in the launcher's order (zantor --table 1 is the first). A table is its folder
# under tables/ and its line here.
set(TABLES
  table1
  table2
  table3
  table4
  table5
  table6
  table7
)

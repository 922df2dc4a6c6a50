# Shared by the idle CPU scripts (sourced, not run): measures the processor time process PID
# uses over SECONDS, in percent of one core, prints it after LABEL, and ends the process.
# usage: report_idle_cpu PID SECONDS LABEL
report_idle_cpu() {
  pid=$1
  seconds=$2
  label=$3
  ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v label="$label" \
    'BEGIN { printf "%s over %d s: %.2f %% of one core (limit 5 %%)\n", label, s, 100 * t / hz / s }'
}

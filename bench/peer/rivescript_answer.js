// The peer of the answer benchmarks: rivescript-js answering one phrase
// from a brain, after the brain is loaded and its replies sorted. Prints
// one line: triggers=N fastest_ms=T reply=TEXT, T the fastest of the runs.
//
// Usage: node rivescript_answer.js MODULE_FOLDER BRAIN_FILE PHRASE_FILE
'use strict';
const fs = require('fs');
const RiveScript = require(process.argv[2]);

async function main() {
  const brain = fs.readFileSync(process.argv[3], 'utf8');
  const phrase = fs.readFileSync(process.argv[4], 'utf8').trim();
  const bot = new RiveScript({utf8: true});
  if (!bot.stream(brain)) throw new Error('the brain does not load');
  bot.sortReplies();
  let reply = await bot.reply('user', phrase);
  let fastest = Infinity;
  const started = process.hrtime.bigint();
  for (let run = 0; run < 20 && (run < 3 || Number(process.hrtime.bigint() - started) < 2e9); ++run) {
    const start = process.hrtime.bigint();
    reply = await bot.reply('user', phrase);
    fastest = Math.min(fastest, Number(process.hrtime.bigint() - start) / 1e6);
  }
  const triggers = (brain.match(/^\+ /gm) || []).length;
  console.log(`triggers=${triggers} fastest_ms=${fastest.toFixed(3)} reply=${reply}`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
